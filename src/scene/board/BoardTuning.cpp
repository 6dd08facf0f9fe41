#include "scene/board/BoardTuning.h"

#include "scene/assets/Amounts.h"
#include "scene/assets/Assets.h"

namespace com::Vantrel {

BoardTuning BoardTuning::Read(const Assets& assets) {
  const AssetNode file = assets.Tuning("board");
  for (const char* name : {"dragSmoothness", "offsetSmoothness", "gfxStartScale"}) ReadPositive(file["drag"][name]);
  for (const char* name : {"popInSeconds", "settleSeconds"}) ReadPositive(file[name]);
  for (const char* name : {"grabMargin", "interactionMinValidDistance"}) RefuseNegative(file[name]);
  // Only the outer trigger's exit ends a hover, so it has to enclose the inner one.
  RefuseBelow(file["placeableOuterColliderRelativeSize"], 1);
  return file.As<BoardTuning>();
}

}  // namespace com::Vantrel
