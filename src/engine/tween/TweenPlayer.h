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

  /// Gives whether any tween was playing.
  bool Step(float seconds);
  bool IsPlaying() const;

  /// See `Tweens::AllKilled`.
  const Event<>& allKilled() const { return _allKilled; }
  /// Each handler's failure is contained, and the others still run.
  void RaiseAllKilled();

 private:
  std::vector<std::shared_ptr<Timeline>> _timelines;
  Event<> _allKilled;
};

}  // namespace engine
