/*
 * Fills the bar by the time passed since the screen was opened, then opens the game screen after a
 * short pause with the bar full.
 */
#include "ui/screens/LoadingScreen.h"

#include "engine/canvas/Slider.h"
#include "engine/system/Time.h"
#include "ui/screens/ScreenData.h"
#include "ui/screens/ScreenManager.h"

namespace com::Vantrel {
namespace {

constexpr float kFullBarSeconds = 0.5f;

}  // namespace

void LoadingScreen::OpenScreen(ScreenDataRef data) {
  _screenData = std::move(data);
  _state = {.screenOpenTime = engine::Time::Now()};
}

void LoadingScreen::OnUpdate() {
  if (_state.hasCompletedLoading) return;
  // Subtracting in double before narrowing keeps the fraction exact enough even when the clock
  // value is large.
  const auto elapsed = static_cast<float>(engine::Time::Now() - _state.screenOpenTime);
  // With a loadingTime of 2, half a second gives 0.25, and from two seconds on the clamp gives
  // exactly 1.
  const float fill = engine::Clamp01(elapsed / _config.loadingTime);
  _references.loadingBar->SetValue(fill);
  _state.hasCompletedLoading = fill >= 1;
  if (_state.hasCompletedLoading) CallAfter(kFullBarSeconds, TransitionToMenu);
}

// There is nothing to choose before playing, so the game screen takes the menu's place.
void LoadingScreen::TransitionToMenu() { ScreenManager::Instance()->OpenScreen(std::make_shared<GameScreenData>()); }

}  // namespace com::Vantrel
