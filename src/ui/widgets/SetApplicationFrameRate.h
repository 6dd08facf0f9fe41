/*
 * Asks the application for 60 frames per second once, when the component is created.
 */
#pragma once

#include "core/Engine.h"
#include "engine/system/Application.h"

namespace com::Vantrel {

class SetApplicationFrameRate final : public Component {
 private:
  static constexpr int kFramesPerSecond = 60;

  void OnCreate() override { engine::Application::SetTargetFrameRate(kFramesPerSecond); }
};

}  // namespace com::Vantrel
