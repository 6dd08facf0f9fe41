#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "level/GameEndData.h"
#include "level/LevelMessages.h"
#include "ui/screens/IStackableScreen.h"

namespace com::Vantrel {

/// The screen on which the game is played. Its first opening starts the game, and the game's end opens the result.
class GameScreen final : public Component,
                         public IStackableScreen,
                         public IMessageHandler<ReviveFromRetryPopup>,
                         public IMessageHandler<ReviveNotPurchased> {
 public:
  ScreenID screenID() const override { return ScreenID::GameScreen; }
  const ScreenDataRef& screenData() const override { return _screenData; }
  bool hideScreensBelow() const override { return true; }
  /// With a revive pending, carries that out and does nothing else.
  void OpenScreen(ScreenDataRef data) override;

  void HandleMessage(const ReviveFromRetryPopup& message) override;
  void HandleMessage(const ReviveNotPurchased& message) override;

 private:
  struct State {
    GameEndData gameEndReason;
    bool isOpenedForTheFirstTime = false;  ///< true once the first opening has happened
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnGameEnded(const GameEndData& data);
  /// Opens the result screen for the stored end, which may as well be a loss.
  void win() const;

  State _state;
  ScreenDataRef _screenData;
};

}  // namespace com::Vantrel
