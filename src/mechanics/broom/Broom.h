#pragma once

#include <optional>

#include "core/Engine.h"

namespace com::Vantrel {

/// A graphic that eases towards a target.
class Broom final : public Component {
 public:
  struct Config {
    float dragSmoothness = 10;
    float gfxStartScale = 1;
  };

  struct References {
    Handle<Transform> graphicRectTransform;
  };

  struct State {
    Vec2 cachedOriginalPosition{0};
    std::optional<Vec2> targetPosition;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  /// A target holds for one frame. After that the broom heads for its parking place again.
  void MoveToPosition(Vec2 position) { _state.targetPosition = position; }
  void ResetPosition();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  bool IsMoving() const override {
    return _state.targetPosition && transform().anchoredPosition() != *_state.targetPosition;
  }

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
