/*
 * Play pauses the application, and Advance then takes the video through countdown and fade-out
 * before the pause is lifted and the callback runs.
 */
#include "services/ads/PlaceholderVideo.h"

#include <algorithm>
#include <utility>

#include "engine/system/Application.h"

namespace com::Vantrel {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void PlaceholderVideo::Play(std::function<void(bool)> onEnd) {
  _phase = Phase::Playing;
  _secondsLeft = kSeconds;
  _onEnd = std::move(onEnd);
  engine::Application::SetPaused(engine::PauseReason::Video, true);
}

void PlaceholderVideo::Close() {
  if (_phase == Phase::Playing) _phase = Phase::Leaving;
}

void PlaceholderVideo::Advance(float realSeconds) {
  if (_phase == Phase::Playing) {
    CountDown(realSeconds);
  } else if (_phase == Phase::Leaving) {
    Leave(realSeconds);
  }
}

void PlaceholderVideo::CountDown(float realSeconds) {
  // The fade-in overlaps the countdown: a frame of 0.1 s adds 0.4 to the presence.
  _presence = std::min(_presence + realSeconds / kFadeSeconds, 1.0f);
  _secondsLeft = std::max(_secondsLeft - realSeconds, 0.0f);
  if (_secondsLeft == 0) _phase = Phase::Leaving;
}

void PlaceholderVideo::Leave(float realSeconds) {
  _presence = std::max(_presence - realSeconds / kFadeSeconds, 0.0f);
  if (_presence > 0) return;
  _phase = Phase::Idle;
  engine::Application::SetPaused(engine::PauseReason::Video, false);
  // Emptying the member first lets the callback call Play again. An early close leaves seconds
  // over and so reports false.
  std::exchange(_onEnd, nullptr)(_secondsLeft == 0);
}

}  // namespace com::Vantrel
