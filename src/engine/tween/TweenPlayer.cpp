#include "engine/tween/TweenPlayer.h"

#include "engine/scene/Failures.h"
#include "engine/tween/Timeline.h"

namespace engine {
namespace {

bool PlaysByItself(const Timeline& timeline) { return timeline.IsAlive() && !timeline.IsPart(); }

}  // namespace

void TweenPlayer::Step(float seconds) {
  // Tweens that callbacks add wait for the next step.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (PlaysByItself(timeline) && !timeline.isPaused) Contain(timeline.target(), [&] { timeline.Advance(seconds); });
  }
  std::erase_if(_timelines, [](const auto& timeline) { return !PlaysByItself(*timeline); });
}

void TweenPlayer::RaiseAllKilled() {
  _allKilled.ForEachHandler([](const Tracked& owner, const auto& handler) { Contain(&owner, handler); });
}

}  // namespace engine
