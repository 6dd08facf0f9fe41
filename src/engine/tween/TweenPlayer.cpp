/*
 * Advances the timelines it owns and tells when the next one needs a step, so that time within
 * delays can pass without one. Parts of a sequence are left to their parent.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

#include "engine/scene/Failures.h"
#include "engine/system/Time.h"
#include "engine/tween/Timeline.h"

namespace engine {
namespace {

bool PlaysByItself(const Timeline& timeline) { return timeline.IsAlive() && !timeline.IsPart(); }
bool IsAdvancing(const Timeline& timeline) { return PlaysByItself(timeline) && !timeline.isPaused; }

}  // namespace

bool TweenPlayer::Step(float seconds) {
  bool hasAdvanced = false;
  // Tweens that callbacks add wait for the next step.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    // Refers to the timeline, not to its slot in the vector, because a callback that adds a tween
    // may move the slots.
    Timeline& timeline = *_timelines[i];
    if (!IsAdvancing(timeline)) continue;
    Contain(timeline.target(), [&] { timeline.Advance(seconds); });
    hasAdvanced |= timeline.IsStarted();
  }
  // Tweens that joined a sequence leave too; the sequence holds them from then on.
  std::erase_if(_timelines, [](const auto& timeline) { return !PlaysByItself(*timeline); });
  return hasAdvanced;
}

double TweenPlayer::NextDue(double now) const {
  double due = Time::kNever;
  for (const auto& timeline : _timelines) {
    // At 10, a tween with 2 seconds of delay left is due at 12, and a started one at 10.
    if (IsAdvancing(*timeline)) due = std::min(due, now + timeline->SecondsToStart());
  }
  return due;
}

void TweenPlayer::Wait(float seconds) {
  for (const auto& timeline : _timelines) {
    if (IsAdvancing(*timeline)) timeline->Wait(seconds);
  }
}

void TweenPlayer::RaiseAllKilled() {
  _allKilled.ForEachHandler([](const Tracked& owner, const auto& handler) { Contain(&owner, handler); });
}

}  // namespace engine
