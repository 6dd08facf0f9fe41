#pragma once

#include "core/Engine.h"
#include "ui/screens/IStackableScreen.h"

namespace com::Vantrel {

/// Lies over a result screen. Play leaves both and returns to the game.
class MenuScreen final : public Component, public IStackableScreen {
 public:
  struct References {
    Handle<engine::Button> playButton;
  };

  References& references() { return _references; }

  ScreenID screenID() const override { return ScreenID::MainMenu; }
  const ScreenDataRef& screenData() const override { return _screenData; }
  bool hideScreensBelow() const override { return true; }
  void OpenScreen(ScreenDataRef data) override { _screenData = std::move(data); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayClicked();

  References _references;
  ScreenDataRef _screenData;
};

}  // namespace com::Vantrel
