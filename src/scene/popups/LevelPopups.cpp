/*
 * Builds two dialogs: the one that tells a level's target and time, and the pause menu. Each
 * template wraps a Make function, which sets a PopupFrame on the root it is given and then fills
 * the frame's card. Helpers lay a row and put a bar, a time or a switch on its free side. What
 * they return goes into the popup's references, through which the component reaches its objects.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "scene/popups/PopupFrame.h"
#include "scene/popups/PopupTemplates.h"
#include "ui/popups/ObjectivePopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/widgets/LabeledButton.h"
#include "ui/widgets/LoadingBar.h"
#include "ui/widgets/TimerDisplay.h"

namespace com::Vantrel {
namespace {

/// An inset with an icon and a name on its left. Its right is free.
SceneObject& AddRow(const Kit& kit, SceneObject& card, float y, std::string_view icon, std::string name) {
  // The row runs from -350 to 350. The icon takes -314 to -226 and the name's box -200 to 60, so a
  // switch, 180 wide around 235, fits from 145 to 325.
  SceneObject& row = kit.AddPicture(card, "ui/panel_inset", {0, y}, Vec2(700, 150)).object();
  kit.AddPicture(row, icon, {-270, 0}, Vec2(88));
  engine::Text::Style style = kit.Plain(58);
  style.align = engine::Text::Align::Left;
  kit.AddLabel(row, "Name", std::move(name), {-70, 0}, {260, 100}, style);
  return row;
}

engine::Toggle& AddSwitch(const Kit& kit, SceneObject& row, std::string name) {
  SceneObject& object = AddGroup(row, std::move(name), {235, 0}, {180, 130});
  // The look for off is hidden at the start, so a new switch shows just the one for on.
  SceneObject& offLook = kit.AddPicture(object, "ui/toggle_off").object();
  offLook.SetActive(false);
  return object.Add<engine::Toggle>(kit.AddPicture(object, "ui/toggle_on").object(), offLook);
}

LoadingBar& AddTargetBar(const Kit& kit, SceneObject& row) {
  LoadingBar& bar = kit.AddBar(row, "Target", {170, 0}, {290, 36});
  // Index 1 picks the second value, so that of a pair such as 3 and 20 the text would show 20
  // alone.
  bar.config().textFormat = "{1}";
  bar.references().progressText = kit.AddLabel(bar.object(), "Amount", "", Vec2(0), {260, 80}, kit.Outlined(60));
  return bar;
}

TimerDisplay& AddTime(const Kit& kit, SceneObject& row) {
  auto& timer = row.Add<TimerDisplay>();
  timer.references().timerText = kit.AddLabel(row, "Time", "", {170, 0}, {290, 100}, kit.Plain(72));
  return timer;
}

void MakeObjectivePopup(const Kit& kit, SceneObject& root, AutoHidingPopup::Config config) {
  const PopupFrame<ObjectivePopup> frame(kit, root, {.size = {820, 540}});
  frame.popup.config() = config;
  frame.references.levelDescription = frame.title;
  frame.references.loadingBar = AddTargetBar(kit, AddRow(kit, frame.card, 65, "ui/star", "Target"));
  frame.references.timerDisplay = AddTime(kit, AddRow(kit, frame.card, -115, "icons/clock", "Time"));

  // The card is 540 high, so its top edge is at 270 and flames centred at 275 straddle it. They
  // share a group so that the popup can show or hide both through one reference.
  SceneObject& flames = AddGroup(frame.card, "HardLevel", {0, 275});
  for (const float x : {-290.0f, 290.0f}) kit.AddPicture(flames, "icons/flame", {x, 0}, Vec2(120));
  frame.references.hardLevelContainer = flames;
}

void MakePausePopup(const Kit& kit, SceneObject& root) {
  const PopupFrame<PausePopup> frame(kit, root, {.title = "Paused", .size = {820, 800}});
  SceneObject& card = frame.card;
  // This has to be a reference, because a plain auto would fill a copy and leave the popup's own
  // references unset.
  auto& references = frame.references;
  references.closeButton = AddCloseButton(kit, card);
  references.soundToggle = AddSwitch(kit, AddRow(kit, card, 195, "icons/sound", "Sound"), "SoundToggle");
  references.hapticsToggle = AddSwitch(kit, AddRow(kit, card, 15, "icons/haptics", "Haptics"), "HapticsToggle");
  const Kit::ButtonLook retry{"orange", "Retry", "retry", {-80, -180}, {540, 130}};
  references.retryButton = kit.AddButton(card, "RestartButton", retry).button();
  references.debugButton = kit.AddRoundButton(card, "DebugButton", "blue", "stats", {290, -180});
  references.playerIdText =
      kit.AddLabel(card, "PlayerId", "Thanks for driving with us!", {0, -312}, {700, 50}, kit.Plain(38));
}

}  // namespace

// The capture copies the kit and the config, although kit is a reference here. The template can
// therefore be used after the builder's arguments are gone.
Template ObjectivePopupTemplate(const Kit& kit, AutoHidingPopup::Config config) {
  return {"ObjectivePopup", [=](SceneObject& root) { MakeObjectivePopup(kit, root, config); }};
}

Template PausePopupTemplate(const Kit& kit) {
  return {"PausePopup", [=](SceneObject& root) { MakePausePopup(kit, root); }};
}

}  // namespace com::Vantrel
