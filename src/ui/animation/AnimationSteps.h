#pragma once

#include "core/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace com::Vantrel {

struct BaseAnimation {
  float duration = 0.5f;
  engine::Ease easeType = engine::Ease::OutQuad;
  /// Without a curve the step falls back to `easeType`.
  bool useCustomCurve = false;
  engine::Curve curve = {};
};

struct PositionAnimation : BaseAnimation {
  Vec2 targetPosition{0};  ///< in the world
};

struct ScaleAnimation : BaseAnimation {
  Vec3 targetScale{1};
};

struct RotationAnimation : BaseAnimation {
  float targetRotation = 0;
};

struct FadeAnimation : BaseAnimation {
  float targetAlpha = 1;
};

// A stay step swings out to its own target plus its offset.

struct StayPositionAnimation : PositionAnimation {
  Vec2 loopOffset{0, 10};
};

struct StayScaleAnimation : ScaleAnimation {
  Vec3 loopOffset{0.1f};
};

struct StayRotationAnimation : RotationAnimation {
  float loopOffset = 10;
};

struct StayFadeAnimation : FadeAnimation {
  float loopOffset = 0.2f;
};

}  // namespace com::Vantrel
