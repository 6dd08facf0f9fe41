/*
 * Builds the power-up part of the HUD: a column of buttons on the left, one of badges on the
 * right, the level's name, a timer and a flame on the moves badge. The two columns start empty and
 * hold templates from which their buttons and badges are made later. GameplayUIPresentation
 * receives the parts through its references. The tutorial, which lives among the other services,
 * shares the blocker and the bar.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "powerups/Powerups.h"
#include "powerups/bar/PowerupUIContainer.h"
#include "powerups/tutorial/PowerupFTUE.h"
#include "powerups/usage/PowerupCanvasGroupToggleOnUsage.h"
#include "powerups/usage/PowerupDisplayContainer.h"
#include "powerups/usage/PowerupUsageDisplay.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/powerups/PowerupButton.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/hud/GameplayUIPresentation.h"
#include "ui/visuals/ImageColorOscillator.h"
#include "ui/widgets/Showing.h"
#include "ui/widgets/TimerDisplay.h"

// All of this stands on the street's two sides, and none of it shows before the HUD has been set up.

namespace com::Vantrel {
namespace {

// Both columns are 120 wide, so the left one covers -532 to -412 and the right one mirrors it.
constexpr float kSideX = 472;

engine::GridLayout& MakeColumn(SceneObject& object, float spacing) {
  auto& column = object.Add<engine::GridLayout>();
  column.SetCellSize(Vec2(120));
  // The spacing is added to the cell, so buttons with 56 between them stand 176 apart, and badges
  // with 20 stand 140 apart.
  column.SetSpacing({0, spacing});
  return column;
}

/// Before the bar, so that a button of the same sorting order lies over it.
engine::CanvasGroup& AddBlocker(const Kit& kit, SceneObject& hud) {
  SceneObject& blocker = AddFullScreen(hud, "TutorialBlocker");
  blocker.Add<engine::Canvas>(sorting_order::kTutorial);
  kit.AddScrim(blocker);
  auto& group = blocker.Add<engine::CanvasGroup>();
  // The blocker covers the full screen, so it has to start hidden, or it would dim the HUD before
  // any tutorial runs.
  SetPresent(group, false);
  return group;
}

PowerupUIContainer& AddBar(const Kit& kit, SceneObject& hud) {
  auto& bar = AddGroup(hud, "PowerupBar", {-kSideX, 240}).Add<PowerupUIContainer>();
  // The kit is captured by value, as the template is used after this function has returned.
  bar.config().prowerupUIItemPrefab = {"PowerupButton", [kit](SceneObject& root) { MakePowerupButton(kit, root); }};
  bar.references().powerupContainerGroup = MakeColumn(bar.object(), 56);
  return bar;
}

void MakeBadge(const Kit& kit, SceneObject& root) {
  auto& references = root.Add<PowerupUsageDisplay>().references();
  // The dial fills the whole cell of 120, and the icon of 58 is added after it to lie on top.
  references.cooldownProgress = kit.AddDial(root, Vec2(0), 120);
  references.icon = kit.AddPicture(root, "icons/moves", Vec2(0), Vec2(58));
}

PowerupDisplayContainer& AddBadges(const Kit& kit, SceneObject& hud) {
  auto& badges = AddGroup(hud, "PowerupBadges", {kSideX, 240}).Add<PowerupDisplayContainer>();
  badges.config().powerupUsageDisplayPrefab = {"PowerupBadge", [kit](SceneObject& root) { MakeBadge(kit, root); }};
  badges.references().powerupUsageDisplayParent = MakeColumn(badges.object(), 20).transform();
  return badges;
}

void AddExtraMovesFlame(SceneBuilder& scene) {
  SceneObject& movesBadge = scene.Only<LevelMovesCounter>().object();
  SceneObject& flame = scene.kit.AddPicture(movesBadge, "icons/flame", {122, 0}, Vec2(72)).object();
  auto& toggle = flame.Add<PowerupCanvasGroupToggleOnUsage>();
  toggle.references().canvasGroup = flame.Add<engine::CanvasGroup>();
  // The identity belongs to the power-up that BuildPowerups adds. Looking it up in Later means
  // that this power-up need not exist yet when the HUD is built. The moves counter above is
  // fetched at once, so it must already be in the scene.
  scene.Later([&] { toggle.config().powerupIdentity = scene.Only<PlusTenMovesPowerup>().profile()->identity; });
}

/// No level has a time limit, so the timer stays inactive.
void AddTimer(const Kit& kit, SceneObject& hud, GameplayUIPresentation::References& references) {
  SceneObject& timer = kit.AddPicture(hud, "ui/pill", {440, 600}, Vec2(170, 100)).object();
  timer.SetActive(false);
  references.timerBgColorOscillator = timer.Add<ImageColorOscillator>();
  // The colour must not start to swing by itself when the timer is made active.
  references.timerBgColorOscillator->config().startOnAwake = false;
  engine::Text& time = kit.AddLabel(timer, "Time", "", Vec2(0), {140, 80}, kit.Outlined(48));
  references.timerText = timer.Add<TimerDisplay>();
  references.timerText->references().timerText = time;
  references.timerTextAnimator = AddPopAnimator(time.object());
}

}  // namespace

void BuildPowerupHud(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  SceneObject& hud = AddFullScreen(scene.layers.hud, "PowerupHud");
  auto& tutorial = scene.layers.otherServices.AddChild("PowerupTutorial").Add<PowerupFTUE>().references();
  auto& references = hud.Add<GameplayUIPresentation>().references();

  // The blocker has to be added before the bar. Both use the tutorial's sorting order once a
  // button's spotlight canvas is enabled, and then the order of the siblings puts the button in
  // front.
  tutorial.UIBlockerCanvasGroup = AddBlocker(kit, hud);
  // The tutorial and the HUD have to work on the same bar, since the buttons are made in it.
  tutorial.powerupBar = references.powerupUIContainer = AddBar(kit, hud);
  references.powerupDisplayContainer = AddBadges(kit, hud);
  references.levelNameText = kit.AddLabel(hud, "LevelName", "", {-kSideX, 525}, {124, 50}, kit.Outlined(34));
  AddExtraMovesFlame(scene);
  AddTimer(kit, hud, references);
}

}  // namespace com::Vantrel
