#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A state machine whose states pose objects over time. It does not use tweens, so killing those leaves it running.
/// It begins in its first state, and goes back there with its flags cleared whenever it is disabled.
class AnimationStates final : public Component {
 public:
  struct State {
    std::string name;
    float duration = 1;
    /// Takes the progress from 0 to 1. A state that is left is first posed at 1.
    std::function<void(float)> pose = {};
    bool loops = false;
    /// The state that follows. Without one, the last pose is held.
    std::string next = {};
  };

  AnimationStates& AddState(State state);
  /// Setting the trigger, or raising the flag, of that name plays the state.
  AnimationStates& AddTransition(std::string parameter, std::string state);

  /// Plays from the beginning. Throws for an unknown state.
  void Play(std::string_view state);
  /// A name without a transition is ignored.
  void SetTrigger(std::string_view trigger);
  void SetFlag(const std::string& flag, bool value);

  std::string_view stateName() const;
  /// The time in the current state over its duration. A state that holds its last pose stops a frame past 1.
  float normalizedTime() const;

 private:
  void OnEnable() override;
  void OnSimulate() override;
  /// Every frame, but for a last state that is over and holds its pose.
  bool IsMoving() const override;
  void OnDisable() override;

  void Pose(float progress);

  std::vector<State> _states;
  std::map<std::string, std::string, std::less<>> _transitions;
  std::map<std::string, bool> _flags;
  std::size_t _current = 0;
  float _time = 0;
};

}  // namespace engine
