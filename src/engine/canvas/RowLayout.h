#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Places the active children side by side at their own sizes, the row centred in its rectangle.
class RowLayout final : public Component, private Layout {
 public:
  explicit RowLayout(float spacing) : _spacing(spacing) {}

 private:
  void OnEnable() override { transform().SetLayout(this); }
  void OnDisable() override { transform().SetLayout(nullptr); }
  void Arrange() override;

  float _spacing;
};

}  // namespace engine
