#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Handle.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Names a tween made by one of the functions in Tweens.h. A tween plays from the next tween step on, reads its start
/// value when its delay is over, and dies with its target. Every operation is harmless on one that has ended.
class Tween {
 public:
  using Call = std::function<void()>;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  /// `OutQuad` unless set.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  /// An empty curve leaves the ease as it is.
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  /// Each way of a yoyo counts as one loop.
  Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
  Tween& SetId(std::string id);

  /// A call is skipped once its owner is destroyed.
  Tween& OnStart(const Tracked& owner, Call call);
  Tween& OnUpdate(const Tracked& owner, Call call);
  /// At the end of every loop.
  Tween& OnStepComplete(const Tracked& owner, Call call);
  Tween& OnComplete(const Tracked& owner, Call call);

  /// True until it completes or is killed, paused or not.
  bool IsActive() const;
  /// Stops where it is, without its completion call.
  void Kill();

 protected:
  friend class Sequence;

  std::weak_ptr<Timeline> _timeline;
};

/// Tweens on one time line. A tween that is added belongs to the sequence from then on and plays once.
class Sequence final : public Tween {
 public:
  using Tween::Tween;

  /// Starts when everything added so far has ended.
  Sequence& Append(const Tween& tween);
  /// Starts together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(const Tracked& owner, Call call);
};

}  // namespace engine
