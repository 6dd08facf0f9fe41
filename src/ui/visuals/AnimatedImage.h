#pragma once

#include <functional>

#include "core/Engine.h"

namespace com::Vantrel {

/// A picture that flies to one place, reports its arrival, and then removes itself.
class AnimatedImage final : public Component {
 public:
  /// Whatever goes with the picture on its way is timed by these.
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kFlightSeconds = 0.5f;

  struct References {
    Handle<engine::Image> animVisuals;  ///< on a child object
  };

  References& references() { return _references; }

  /// Flies to the anchored position, after shaking when `canshake` is set.
  void SetData(Vec2 anchoredEndPos, SpriteRef sprite, std::function<void()> onComplete, bool canshake);

 private:
  void Fly();
  void Land();

  References _references;
  Vec2 _endPosition{0};
  std::function<void()> _onComplete;
};

}  // namespace com::Vantrel
