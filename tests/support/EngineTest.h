#pragma once

#include <gmock/gmock.h>

#include "engine/draw/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "support/FrameDriver.h"
#include "support/TestHost.h"

namespace support {

/// A running engine with an empty scene. The test fails on any contained failure that it does not expect.
class EngineTest : public testing::Test, protected TestHost {
 protected:
  void TearDown() override;

  /// An object at the centre of the screen, whose components come to life when `build` has returned.
  static engine::SceneObject& Spawn(const engine::SceneObject::Builder& build = [](engine::SceneObject&) {}) {
    return engine::SceneRoot().AddChild("Subject", build);
  }

  int expectedFailures = 0;
  EvenFont font;
  engine::SpriteLibrary sprites;
  engine::Runtime runtime{For(font, sprites)};
};

/// Checks what the engine and the bus of the running game have contained.
void ExpectContainedFailures(int expected, const MemoryLog& log);

}  // namespace support
