#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"

namespace engine {

/// Decides which part of its sprite an image shows. Each image has its own copy.
struct Material {
  enum class Effect {
    None,
    /// The sprite repeats, shifted by `textureOffset`.
    Scroll,
    /// The sprite is a sheet of "_Width" by "_Height" frames, of which "_MaxFrames" are used. Frame number
    /// "_FlipbookTime" times "_Speed" shows. "_Direction" (1, 1) reads the sheet rightwards and downwards.
    Flipbook,
  };

  Effect effect = Effect::None;
  Vec2 textureOffset{0};
  std::map<std::string, float, std::less<>> floats = {};
  std::map<std::string, Vec4, std::less<>> vectors = {};
};

}  // namespace engine
