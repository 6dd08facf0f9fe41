#pragma once

#include "level/GameEndData.h"
#include "level/ReviveData.h"
#include "level/resources/LevelReward.h"
#include "ui/screens/IScreenData.h"

namespace com::Vantrel {

struct LoadingScreenData final : IScreenData {
  ScreenID screenID() const override { return ScreenID::Loading; }
};

struct MenuScreenData final : IScreenData {
  ScreenID screenID() const override { return ScreenID::MainMenu; }
};

struct GameScreenData final : IScreenData {
  /// A revive that waits for the game screen's next opening, which consumes it.
  static inline ReviveDataRef reviveData;

  ScreenID screenID() const override { return ScreenID::GameScreen; }
};

struct ResultScreenData final : IScreenData {
  static constexpr int coinsOnWin = kCoinsForLevel;

  explicit ResultScreenData(GameEndData endData = {}) : gameEndData(endData) {}

  ScreenID screenID() const override { return ScreenID::ResultScreen; }

  GameEndData gameEndData;
  bool isLastLevel = false;
  bool isTutorial = false;
  int current_level = 0;  ///< the saved main level, which after a win is the number of the level just cleared
};

/// Names any screen, and holds nothing else.
struct DefaultScreenData final : IScreenData {
  explicit DefaultScreenData(ScreenID screen) : id(screen) {}

  ScreenID screenID() const override { return id; }

  ScreenID id;
};

namespace ScreenExtensions {
/// Whichever screen is asked for, the way there begins on the loading screen.
inline ScreenDataRef GetDefaultData(ScreenID) { return std::make_shared<LoadingScreenData>(); }
}  // namespace ScreenExtensions

}  // namespace com::Vantrel
