#pragma once

#include "engine/base/Math.h"

namespace platform {

/// The canvas fitted into the middle of a window, whose coordinates run down from its top left corner.
class Viewport final {
 public:
  explicit Viewport(engine::Vec2i windowSize)
      : _scale(std::min(windowSize.x / engine::kScreenSize.x, windowSize.y / engine::kScreenSize.y)),
        _topLeft(glm::floor((engine::Vec2(windowSize) - glm::round(engine::kScreenSize * _scale)) / 2.0f)) {}

  /// Window units per canvas unit.
  float scale() const { return _scale; }

  engine::Vec2 ToWindow(engine::Vec2 canvasPoint) const { return _topLeft + Flip(canvasPoint) * _scale; }
  engine::Vec2 ToCanvas(engine::Vec2 windowPoint) const { return Flip((windowPoint - _topLeft) / _scale); }

  engine::Rect ToWindow(const engine::Rect& rect) const {
    return {ToWindow(engine::Vec2(rect.min.x, rect.max.y)), ToWindow(engine::Vec2(rect.max.x, rect.min.y))};
  }

 private:
  static engine::Vec2 Flip(engine::Vec2 point) { return {point.x, engine::kScreenSize.y - point.y}; }

  float _scale;
  engine::Vec2 _topLeft;
};

}  // namespace platform
