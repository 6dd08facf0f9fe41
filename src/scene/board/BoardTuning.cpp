#include "scene/board/BoardTuning.h"

#include "scene/assets/Assets.h"

namespace com::Vantrel {
namespace {

void RequirePositive(const AssetNode& field) {
  if (field.As<float>() <= 0) field.Fail("must be more than 0");
}

void RequireAtLeast(const AssetNode& field, float minimum) {
  if (field.As<float>() < minimum) field.Fail(fmt::format("must be at least {}", minimum));
}

}  // namespace

BoardTuning BoardTuning::Read(const Assets& assets) {
  const AssetNode file = assets.Tuning("board");
  for (const char* name : {"dragSmoothness", "offsetSmoothness", "gfxStartScale"}) RequirePositive(file["drag"][name]);
  for (const char* name : {"popInSeconds", "settleSeconds"}) RequirePositive(file[name]);
  for (const char* name : {"grabMargin", "interactionMinValidDistance"}) RequireAtLeast(file[name], 0);
  // Only the outer trigger's exit ends a hover, so it has to enclose the inner one.
  RequireAtLeast(file["placeableOuterColliderRelativeSize"], 1);
  return file.As<BoardTuning>();
}

}  // namespace com::Vantrel
