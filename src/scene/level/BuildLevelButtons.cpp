/*
 * Builds the row of buttons below the board, for retry, hint and extra moves, and hands them to
 * the progression bar manager. That manager must already exist, as it is fetched at once, while
 * the board player is fetched later.
 */
#include "core/FeedbackPlayer.h"
#include "engine/canvas/Button.h"
#include "level/BlockGridPlayer.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/ads/AdButton.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

// The centres are 340 apart, so buttons 300 wide leave gaps of 40.
constexpr Vec2 kButtonSize{300, 130};
constexpr float kRowY = -880;

engine::Button& AddRetryButton(SceneBuilder& scene) {
  const Kit::ButtonLook look{"blue", "Retry", "retry", {-340, kRowY}, kButtonSize};
  engine::Button& retry = scene.kit.AddButton(scene.layers.hud, "RetryButton", look).button();
  // Starts locked, and nothing in this function unlocks it.
  retry.interactable = false;
  // BlockGridPlayer may not have been built yet, so the lookup and both subscriptions wait.
  scene.Later([&scene, &retry] {
    auto& loader = scene.Only<BlockGridPlayer>();
    retry.onClick().Subscribe(retry, [] { PlayFeedback(FeedbackType::ButtonClick); });
    retry.onClick().Subscribe(loader, &BlockGridPlayer::RetryLevel);
  });
  return retry;
}

/// The button is there only while a board is played. A locked twin beneath it keeps the row whole meanwhile.
engine::Button& AddVideoButton(SceneBuilder& scene, const std::string& name, const Kit::ButtonLook& look,
                               PLACEMENTS_ENUM placement) {
  // Added first, so that the real button covers it. It gets no ad parts and stays locked.
  scene.kit.AddButton(scene.layers.hud, name + "Locked", look).button().interactable = false;
  engine::Button& button = scene.kit.AddButton(scene.layers.hud, name, look).button();
  MakeAdButton(scene.kit, button.object(), placement);
  // Hidden last, once the ad parts are on it; until it is activated, the locked twin shows.
  button.object().SetActive(false);
  return button;
}

}  // namespace

void BuildLevelButtons(SceneBuilder& scene) {
  auto& references = scene.Only<SubLevelProgressionBarManager>().references();
  references.ButtonRetry = AddRetryButton(scene);
  references.ButtonHint =
      AddVideoButton(scene, "HintButton", {"orange", "Hint", "hint", {0, kRowY}, kButtonSize}, PLACEMENTS_ENUM::HINT);
  references.ButtonExtraMoves = AddVideoButton(
      scene, "ExtraMovesButton", {"purple", "+10", "moves", {340, kRowY}, kButtonSize}, PLACEMENTS_ENUM::EXTRAMOVES);
}

}  // namespace com::Vantrel
