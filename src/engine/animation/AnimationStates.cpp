/*
 * Plays named states, each posing its object by a progress from 0 to 1. OnSimulate advances the
 * current state's time, then loops it, moves to its next state or holds its end. Triggers and
 * flags switch states through the transition table, and all switches go through Play.
 */
#include "engine/animation/AnimationStates.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/system/Time.h"

namespace engine {

AnimationStates& AnimationStates::AddState(State state) {
  _states.push_back(std::move(state));
  return *this;
}

AnimationStates& AnimationStates::AddTransition(std::string parameter, std::string state) {
  _transitions[std::move(parameter)] = std::move(state);
  return *this;
}

void AnimationStates::Play(std::string_view state) {
  const auto found = std::ranges::find(_states, state, &State::name);
  if (found == _states.end()) throw std::invalid_argument("There is no animation state " + std::string(state));
  // Brings the old state to its end pose, so that nothing it animates is left halfway.
  if (IsRunning()) Pose(1);
  _current = static_cast<std::size_t>(found - _states.begin());
  _time = 0;
  if (IsRunning()) Pose(0);
}

void AnimationStates::SetTrigger(std::string_view trigger) {
  if (const auto found = _transitions.find(trigger); found != _transitions.end()) Play(found->second);
}

void AnimationStates::SetFlag(const std::string& flag, bool value) {
  // Only a change from false to true fires, so setting a flag that is already set does not restart
  // its state.
  const bool wasSet = std::exchange(_flags[flag], value);
  if (value && !wasSet) SetTrigger(flag);
}

std::string_view AnimationStates::stateName() const {
  return _states.empty() ? std::string_view() : _states[_current].name;
}

float AnimationStates::normalizedTime() const {
  // A state without duration counts as finished. The result can exceed 1: 0.75 seconds into a
  // state of 0.5 gives 1.5, which a loop poses at 0.5.
  return _states.empty() || _states[_current].duration <= 0 ? 1 : _time / _states[_current].duration;
}

void AnimationStates::OnEnable() { Pose(0); }

void AnimationStates::OnSimulate() {
  if (!IsMoving()) return;
  const State& state = _states[_current];
  // Taken before time advances, so that the step that crosses the end still poses at 1.
  const bool wasOver = _time > 0 && normalizedTime() >= 1;
  _time += Time::Delta();

  if (state.loops) {
    Pose(std::fmod(normalizedTime(), 1.0f));
  } else if (normalizedTime() >= 1 && !state.next.empty()) {
    Play(state.next);
  } else if (!wasOver) {
    Pose(std::min(normalizedTime(), 1.0f));
  }
}

bool AnimationStates::IsMoving() const {
  if (_states.empty()) return false;
  const State& state = _states[_current];
  // Time must have passed, so even a state without duration gets a step before it is held.
  const bool isHeld = !state.loops && state.next.empty() && _time > 0 && normalizedTime() >= 1;
  return !isHeld;
}

void AnimationStates::OnDisable() {
  Pose(1);
  _current = 0;
  _time = 0;
  _flags.clear();
}

void AnimationStates::Pose(float progress) {
  if (!_states.empty() && _states[_current].pose) _states[_current].pose(progress);
}

}  // namespace engine
