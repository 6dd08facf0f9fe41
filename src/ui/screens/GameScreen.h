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
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnGameEnded(const GameEndData& data);

  ScreenDataRef _screenData;
  GameEndData _gameEndData;
  bool _hasStartedGame = false;
};

}  // namespace com::Vantrel
