/*
 * Holds a button's placement, its click switch and its last known state, with the indicators that
 * mirror that state. Settings are open to change through config() and references(), while the
 * state is written only by UpdateButtonState.
 */
#pragma once

#include <string_view>

#include "ads/Placements.h"
#include "core/Engine.h"

namespace com::Vantrel::Ads {

/// Makes its object's button ask for one placement's video, and shows whether there is one. It pays nothing itself.
class RewardedAdButton final : public Component {
 public:
  enum class ButtonState { Available, Unavailable, Loading, Disabled };
  // Boost.Describe knows just the enumerators listed here, so a new state must be added to both
  // lines.
  BOOST_DESCRIBE_NESTED_ENUM(ButtonState, Available, Unavailable, Loading, Disabled)

  struct Config {
    PLACEMENTS_ENUM placementId = PLACEMENTS_ENUM::REVIVE;
    // Read at the moment of a click: false makes clicks do nothing, but leaves the button's look
    // and state alone.
    bool canRegisterClicks = true;
  };

  /// Each is optional.
  struct References {
    Handle<SceneObject> availableIndicator;
    Handle<SceneObject> unavailableIndicator;
    Handle<SceneObject> loadingIndicator;
  };

  // A placementId written through this is not looked up until the next availability check;
  // SetPlacementId checks at once.
  Config& config() { return _config; }
  References& references() { return _references; }
  ButtonState currentState() const { return _currentState; }
  bool wasAdRequested() const { return _wasAdRequested; }
  bool CanRegisterClicks() const { return _config.canRegisterClicks; }
  void SetCanRegisterClicks(bool canRegister) { _config.canRegisterClicks = canRegister; }

  void CheckAdAvailability();
  void SetPlacementId(PLACEMENTS_ENUM placementId);
  void ResetAdRequested() { _wasAdRequested = false; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnButtonClick();
  void HandleAdAvailable() { CheckAdAvailability(); }
  void HandleAdUnavailable() { UpdateButtonState(ButtonState::Unavailable); }
  void UpdateButtonState(ButtonState state);
  std::string_view placementName() const;
  void Log(std::string_view message) const;

  Config _config;
  References _references;
  Handle<engine::Button> _button;
  ButtonState _currentState = ButtonState::Loading;
  bool _wasAdRequested = false;
};

}  // namespace com::Vantrel::Ads
