/*
 * Keeps the loading progress as a start time and a completion flag, from which each update works
 * out the bar's fill. Opening the screen resets both.
 */
#pragma once

#include "core/Engine.h"
#include "ui/screens/IStackableScreen.h"

namespace com::Vantrel {

/// Fills its bar, then opens the game screen.
class LoadingScreen final : public Component, public IStackableScreen {
 public:
  struct Config {
    // It divides the elapsed time, so zero would give no usable fill on the first update.
    float loadingTime = 1;  ///< positive
  };

  struct References {
    Handle<engine::Slider> loadingBar;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  ScreenID screenID() const override { return ScreenID::Loading; }
  const ScreenDataRef& screenData() const override { return _screenData; }
  bool hideScreensBelow() const override { return false; }
  void OpenScreen(ScreenDataRef data) override;
  void CloseScreen() override { _state.hasCompletedLoading = false; }

 private:
  struct State {
    double screenOpenTime = 0;
    // Once set, it ends the updates, so the game screen is scheduled a single time, and IsMoving
    // turns false.
    bool hasCompletedLoading = false;
  };

  void OnUpdate() override;
  bool IsMoving() const override { return !_state.hasCompletedLoading; }

  static void TransitionToMenu();

  Config _config;
  References _references;
  State _state;
  ScreenDataRef _screenData;
};

}  // namespace com::Vantrel
