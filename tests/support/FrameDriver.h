#pragma once

#include <functional>

#include "engine/base/Math.h"

// Steps the running game and works its pointers. Each pointer call is followed by one frame.
namespace support {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// While it lives, the frames in which nothing is due are rested through, as the real loop does: the clock moves on
/// and no frame is stepped. The first frame of each rest is stepped, and must leave the picture as it was
/// (`engine::Runtime::StepBeforeRest`). There is one at a time.
class Resting final {
 public:
  Resting();
  Resting(const Resting&) = delete;
  ~Resting();

  /// The frames that passed without a step.
  static int restedFrames();
};

void Step(int frames = 1);
void StepSeconds(float seconds);
/// Steps until the condition holds. False when it still does not after the limit.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 15);

void Press(engine::Vec2 position, int pointerId = 0);
void MoveTo(engine::Vec2 position, int pointerId = 0);
void Release(engine::Vec2 position, int pointerId = 0);
void Click(engine::Vec2 position);
/// Presses, moves there in a few steps, and releases.
void Drag(engine::Vec2 from, engine::Vec2 to);

}  // namespace support
