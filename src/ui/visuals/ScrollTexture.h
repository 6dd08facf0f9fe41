#pragma once

#include "core/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

/// Slides the texture of its image, whose material has the scroll effect.
class ScrollTexture final : public Component {
 public:
  /// In textures per second.
  explicit ScrollTexture(Vec2 speed) : _speed(speed) {}

 private:
  void OnStart() override { _image = object().Get<engine::Image>(); }
  void OnUpdate() override { _image->material.textureOffset += _speed * engine::Time::Delta(); }

  Handle<engine::Image> _image;
  Vec2 _speed;
};

}  // namespace com::Vantrel
