/*
 * Adds the gameplay tracker as a service and builds the debug panel that presents its statistics.
 * The panel's component sits on the debug layer, while what it shows is a dialog in an inactive
 * child, so closing the dialog leaves the component's object active. The dialog holds a scrolling
 * list, a total time, a field for jumping to a level and a button for erasing progress.
 */
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/TextField.h"
#include "level/tracking/GameplayTracker.h"
#include "level/tracking/LevelStatsRow.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/popups/PopupFrame.h"
#include "ui/widgets/DragScroller.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kRowSize{800, 76};

// Used for the headings and for each row, which keeps the columns aligned. A text starts out as
// its own heading, and the returned order must match the members of References.
LevelStatsRow::References AddColumns(const Kit& kit, SceneObject& row) {
  const auto column = [&](const char* heading, float x) -> engine::Text& {
    return kit.AddLabel(row, heading, heading, {x, 0}, {190, kRowSize.y}, kit.Plain(44));
  };
  return {column("Level", -310), column("Attempts", -120), column("Won", 80), column("Time", 280)};
}

Transform& AddList(const Kit& kit, SceneObject& card) {
  // Outside the window, so the headings stay in place while the rows scroll.
  AddColumns(kit, AddGroup(card, "Headings", {0, 570}));
  SceneObject& inset = kit.AddPicture(card, "ui/panel_inset", {0, 150}, Vec2(820, 750)).object();
  SceneObject& window = AddGroup(inset, "Window", Vec2(0), {820, 720});
  window.Add<engine::RectMask>();
  // An invisible surface that takes the pointer, so that a drag can also start in the gaps between
  // texts or below the last row.
  window.Add<engine::Image>(nullptr, Color{}.WithAlpha(0)).takesPointer = true;

  // Anchored and pivoted at the top centre, so the list starts at the window's upper edge and
  // grows downwards as rows are added.
  Transform& rows = window.AddChild("Rows").transform().SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1});
  auto& layout = rows.object().Add<engine::GridLayout>();
  layout.SetCellSize(kRowSize);
  layout.FitToGrid(rows);
  window.Add<DragScroller>(rows);
  return rows;
}

void AddJump(const Kit& kit, SceneObject& card, GameplayTrackerPresentation::References& references) {
  constexpr float kY = -420;
  kit.AddLabel(card, "Jump", "Jump to level", {-260, kY}, {300, 100}, kit.Plain(50));
  SceneObject& field = AddGroup(card, "LevelField", {40, kY}, {240, 120});
  kit.AddPicture(field, "ui/field").transform().Stretch();
  // The text field edits the label made here, which lies over the stretched background picture.
  references.leveIndexInput =
      field.Add<engine::TextField>(kit.AddLabel(field, "Text", "", Vec2(0), {200, 100}, kit.Plain(56)));
  references.submitButton =
      kit.AddButton(card, "SubmitButton", {.label = "Go", .position = {300, kY}, .size = {220, 130}}).button();
}

/// Inactive until the panel is opened.
SceneObject& AddCard(const Kit& kit, SceneObject& container) {
  container.SetActive(false);
  const Kit::Dialog dialog = kit.MakeDialog(container, {.title = "Play Statistics", .size = {920, 1440}});
  // Replaces the animation settings that came with the dialog by default ones.
  dialog.animator.config() = {};
  AddCloseButton(kit, dialog.card).onClick().Subscribe(container, [&container] { container.SetActive(false); });
  return dialog.card;
}

}  // namespace

void BuildPlayTracking(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  scene.layers.otherServices.AddChild("GameplayTracker").Add<GameplayTracker>();

  auto& panel = scene.layers.debugPanel.Add<GameplayTrackerPresentation>();
  // Captures a copy of the kit, although the local is a reference, so rows can be made after this
  // function has returned.
  panel.config().rowTemplate = {
      "LevelStatsRow", [kit](SceneObject& row) { row.Add<LevelStatsRow>().references() = AddColumns(kit, row); }};

  auto& references = panel.references();
  references.container = scene.layers.debugPanel.AddChild("Statistics").transform();
  SceneObject& card = AddCard(kit, references.container->object());
  // The rows' transform, not the window's, so that new rows move with the scrolling.
  references.levelStatsContainer = AddList(kit, card);
  references.totalTimeText = kit.AddLabel(card, "TotalTime", "", {0, -285}, {820, 80}, kit.Plain(54));
  AddJump(kit, card, references);
  const Kit::ButtonLook erase{"red", "Erase all progress", "trash", {0, -585}, {620, 130}};
  references.clearButton = kit.AddButton(card, "ClearButton", erase).button();
}

}  // namespace com::Vantrel
