#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"

namespace com::Vantrel {

/// The pictures of the boxes that are in the air between tray and board.
class BoxFlights final {
 public:
  struct Flight {
    SpriteRef sprite;
    Vec2 start{0};  ///< in the world
    Vec2 end{0};    ///< in the parent's space
    float startScale = 1;
    float endScale = 1;
    bool shakesFirst = false;
    bool fadesOut = false;
    std::function<void()> onLanded = {};
  };

  /// The template's root has an `AnimatedImage` and a canvas group.
  void Launch(const Template& imageTemplate, SceneObject& parent, Flight flight);
  /// The pictures go away, and none of them lands.
  void CancelAll();

 private:
  std::vector<Handle<SceneObject>> _pictures;
};

}  // namespace com::Vantrel
