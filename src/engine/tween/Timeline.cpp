#include "engine/tween/Timeline.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Failures.h"

namespace engine {
namespace {

/// A whole number of frames must not miss a tween's end by a rounding error.
constexpr float kTolerance = 1e-4f;

}  // namespace

// Each call into game code is contained by itself: a failure that left through the timeline would keep it from ending.
void Timeline::Callback::operator()() const {
  // A copy, because the call may replace this callback.
  if (owner && call) Contain(owner.get(), Tween::Call{call});
}

Timeline::Timeline(const Tracked& target, float seconds, MotionMaker makeMotion)
    : _target(target), _makeMotion(std::move(makeMotion)), _duration(std::max(seconds, 0.0f)) {}

bool Timeline::Moves(const Tracked& target) const {
  return _target.get() == &target ||
         std::ranges::any_of(_parts, [&](const Part& part) { return part.timeline->Moves(target); });
}

void Timeline::Append(std::shared_ptr<Timeline> part) {
  _lastAppendedAt = _duration;
  Join(std::move(part));
}

void Timeline::Join(std::shared_ptr<Timeline> part) {
  const float start = _lastAppendedAt + part->delay;
  part->_isPart = true;
  _duration = std::max(_duration, start + part->_duration);
  _parts.push_back({std::move(part), start});
}

// Any callback may kill this timeline, so each step looks whether it is still alive.
void Timeline::Advance(float seconds) {
  const float waiting = std::clamp(delay - _waited, 0.0f, seconds);
  _waited += waiting;
  if (_waited < delay - kTolerance) return;

  Start();
  _timeInLoop += seconds - waiting;
  while (IsAlive() && _timeInLoop >= _duration - kTolerance) {
    FinishLoop();
    if (_duration <= kTolerance) return;  // an endless loop of no length takes one step per frame
  }
  if (!IsAlive()) return;
  Seek(RunsBackwards() ? _duration - _timeInLoop : _timeInLoop);
  if (IsAlive()) onUpdate();
}

// Short of the step's own tolerance, so that what is due never comes a frame late by a rounding error.
float Timeline::SecondsToStart() const { return _isStarted ? 0 : std::max(delay - _waited - 2 * kTolerance, 0.0f); }

void Timeline::Start() {
  if (std::exchange(_isStarted, true)) return;
  onStart();
  if (_makeMotion && IsAlive()) _motion = _makeMotion();
}

void Timeline::FinishLoop() {
  Seek(RunsBackwards() ? 0 : _duration);
  _timeInLoop = std::max(_timeInLoop - _duration, 0.0f);
  const bool isLast = ++_loopsDone >= loops && loops != kForever;

  if (IsAlive() && isLast) onUpdate();
  if (IsAlive()) onStepComplete();
  if (!IsAlive()) return;
  if (isLast) {
    Kill();
    onComplete();
  } else if (loopMode == LoopMode::Restart) {
    Seek(-1);
  }
}

void Timeline::Seek(float time) {
  if (_motion) {
    const float progress = _duration > 0 ? Clamp01(time / _duration) : 1;
    const float eased = curve.empty() ? Evaluate(ease, progress, overshoot) : curve.Evaluate(progress);
    Contain(target(), [&] { _motion(eased); });
  }
  time >= std::exchange(_position, time) ? AdvanceParts(time) : RewindParts(time);
}

void Timeline::AdvanceParts(float time) {
  for (std::size_t i = 0; i < _parts.size() && IsAlive(); ++i) {
    Part& part = _parts[i];
    Timeline& timeline = *part.timeline;
    if (part.isComplete || time < part.start || !timeline.IsAlive()) continue;

    const bool completes = time >= part.start + timeline._duration;
    part.isReached = true;
    part.isComplete = completes;
    const float timeInPart = completes ? timeline._duration : time - part.start;
    timeline.Start();
    if (IsAlive()) timeline.Seek(timeInPart);
    if (IsAlive()) timeline.onUpdate();
    if (IsAlive() && completes) timeline.onComplete();
  }
}

void Timeline::RewindParts(float time) {
  for (Part& part : _parts | std::views::reverse) {
    Timeline& timeline = *part.timeline;
    if (!part.isReached || time >= part.start + timeline._duration || !timeline.IsAlive()) continue;
    part.isReached = time >= part.start;
    part.isComplete = false;
    timeline.Seek(time - part.start);
  }
}

}  // namespace engine
