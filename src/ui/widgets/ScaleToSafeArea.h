#pragma once

#include "core/Engine.h"
#include "engine/system/Application.h"

namespace com::Vantrel {

/// Anchors its rectangle, once, to the part of the screen that nothing covers.
class ScaleToSafeArea final : public Component {
 private:
  void OnCreate() override {
    const engine::Rect& safeArea = engine::Application::Info().safeArea;
    transform().SetAnchors(safeArea.min / engine::kScreenSize, safeArea.max / engine::kScreenSize);
  }
};

}  // namespace com::Vantrel
