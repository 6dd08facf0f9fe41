#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// Scales its object evenly, so that its rectangle looks as wide as its parent's.
class ScaleToParentWidth final : public Component {
 private:
  void OnLateUpdate() override {
    const float width = transform().rect().size().x;
    if (width > 0) transform().SetLocalScale(Vec3(transform().parent()->rect().size().x / width));
  }
  bool IsMoving() const override { return false; }  // it follows its parent
};

}  // namespace com::Vantrel
