#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` names. A plain tween has a motion and no parts; a sequence has parts and no motion.
class Timeline final {
 public:
  /// Takes the eased progress.
  using Motion = std::function<void(float)>;
  /// Called when the tween starts, so that the motion begins at the value the target has then.
  using MotionMaker = std::function<Motion()>;

  struct Callback {
    Handle<const Tracked> owner;
    Tween::Call call;

    void operator()() const;
  };

  Timeline(const Tracked& target, float seconds, MotionMaker makeMotion);

  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  Curve curve;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  std::string id;
  Callback onStart, onUpdate, onStepComplete, onComplete;
  bool isPaused = false;

  const Tracked* target() const { return _target.get(); }
  bool IsAlive() const { return !_isKilled && _target; }
  bool IsPart() const { return _isPart; }
  bool IsStarted() const { return _isStarted; }
  bool Moves(const Tracked& target) const;
  void Kill() { _isKilled = true; }

  void Append(std::shared_ptr<Timeline> part);
  void Join(std::shared_ptr<Timeline> part);

  /// For a timeline that is not part of another.
  void Advance(float seconds);
  /// The seconds of its delay that are still to pass before it starts; 0 once it has. A step of that many starts it,
  /// or one that is a rounding error short of it.
  float SecondsToStart() const;
  /// Lets time pass within the delay, which must not end by it: nothing is called.
  void Wait(float seconds) { _waited += std::clamp(seconds, 0.0f, std::max(delay - _waited, 0.0f)); }

 private:
  struct Part {
    std::shared_ptr<Timeline> timeline;
    float start;
    bool isReached = false;
    bool isComplete = false;
  };

  void Start();
  void FinishLoop();
  bool RunsBackwards() const { return loopMode == LoopMode::Yoyo && _loopsDone % 2 == 1; }
  void Seek(float time);
  void AdvanceParts(float time);
  void RewindParts(float time);

  Handle<const Tracked> _target;
  MotionMaker _makeMotion;
  Motion _motion;
  std::vector<Part> _parts;
  float _duration;
  float _lastAppendedAt = 0;
  float _waited = 0;
  float _timeInLoop = 0;
  float _position = 0;
  int _loopsDone = 0;
  bool _isStarted = false;
  bool _isKilled = false;
  bool _isPart = false;
};

}  // namespace engine
