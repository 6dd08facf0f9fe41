/*
 * Turns the availability of one placement's video into a button state, and clicks into requests
 * for that video. Enabling the component, a change of placement and the manager's signal lead to
 * CheckAdAvailability, which sets the state through UpdateButtonState. A click counts only in the
 * Available state and goes to the shared RewardedVideoManager. OnCreate must run before OnEnable,
 * which uses the button it found or added.
 */
#include "ads/RewardedAdButton.h"

#include "ads/RewardedVideoManager.h"
#include "core/CustomDebug.h"
#include "engine/canvas/Button.h"

namespace com::Vantrel::Ads {
namespace {

void ShowIndicator(const Handle<SceneObject>& indicator, bool isShown) {
  if (indicator) indicator->SetActive(isShown);
}

}  // namespace

void RewardedAdButton::CheckAdAvailability() {
  UpdateButtonState(ButtonState::Loading);
  // Asking also makes the first provider with this ad the manager's current one, so a mere check
  // can change who shows the next video.
  const bool isAvailable = RewardedVideoManager::Instance()->IsPlacementAvailable(placementName());
  UpdateButtonState(isAvailable ? ButtonState::Available : ButtonState::Unavailable);
}

void RewardedAdButton::SetPlacementId(PLACEMENTS_ENUM placementId) {
  _config.placementId = placementId;
  CheckAdAvailability();
}

void RewardedAdButton::OnCreate() {
  _button = object().Find<engine::Button>();
  if (!_button) _button = object().Add<engine::Button>();
}

void RewardedAdButton::OnEnable() {
  ResetAdRequested();
  _button->onClick().Subscribe(*this, &RewardedAdButton::OnButtonClick);
  const auto manager = RewardedVideoManager::Instance();
  // Without a manager the button keeps the state it had, which is Loading at first.
  if (!manager) return;
  manager->OnAdAvailable().Subscribe(*this, &RewardedAdButton::HandleAdAvailable);
  CheckAdAvailability();
}

void RewardedAdButton::OnDisable() {
  if (_button) _button->onClick().Unsubscribe(*this);
  if (const auto manager = RewardedVideoManager::Instance()) manager->OnAdAvailable().Unsubscribe(*this);
}

void RewardedAdButton::OnButtonClick() {
  if (!_config.canRegisterClicks || _currentState != ButtonState::Available) return;
  Log("Asking for a video");
  // Records the request even when no video comes; the next OnEnable clears it.
  _wasAdRequested = true;
  // Leaving Available before the call turns away a second click while the manager is at work.
  UpdateButtonState(ButtonState::Loading);
  const bool isVideoComing = RewardedVideoManager::Instance()->ShowRewardedVideo(placementName());
  if (!isVideoComing) CheckAdAvailability();
}

// At most one indicator is on: Disabled would hide all three, and only Available makes the button
// interactable.
void RewardedAdButton::UpdateButtonState(ButtonState state) {
  Log(fmt::format("Now {}", engine::EnumName(state)));
  _currentState = state;
  _button->interactable = state == ButtonState::Available;
  ShowIndicator(_references.availableIndicator, state == ButtonState::Available);
  ShowIndicator(_references.unavailableIndicator, state == ButtonState::Unavailable);
  ShowIndicator(_references.loadingIndicator, state == ButtonState::Loading);
}

std::string_view RewardedAdButton::placementName() const {
  return PLACEMENTS_ENUM_EXTENSION::GetPlacementName(_config.placementId);
}

void RewardedAdButton::Log(std::string_view message) const {
  CustomDebug::Log(fmt::format("[RewardedAdButton:{}] {}", object().name(), message));
}

}  // namespace com::Vantrel::Ads
