#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

class Timeline;

/// Owns the tweens and advances them once per frame, in the order they were made.
class TweenPlayer {
 public:
  void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }

  /// A killed tween stays in here until the next step is over, so killing is safe at any moment.
  std::span<const std::shared_ptr<Timeline>> timelines() const { return _timelines; }

  /// Gives whether any tween played, beyond waiting out its delay.
  bool Step(float seconds);
  /// `now` while a tween moves, else when the first that waits out its delay starts.
  double NextDue(double now) const;
  /// Lets time pass without a step, within the delays of the tweens that wait (see `NextDue`).
  void Wait(float seconds);

  /// See `Tweens::AllKilled`.
  const Event<>& allKilled() const { return _allKilled; }
  /// Each handler's failure is contained, and the others still run.
  void RaiseAllKilled();

 private:
  std::vector<std::shared_ptr<Timeline>> _timelines;
  Event<> _allKilled;
};

}  // namespace engine
