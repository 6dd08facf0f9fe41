#pragma once

#include <functional>

#include "core/Engine.h"
#include "puzzle/model/BlockEnums.h"

namespace com::Vantrel {

/// A strip that plays over one cleared line.
class BlockGridLineFxBase : public Component {
 public:
  struct VFXData {
    float delay = 0;  ///< seconds
    Vec3 position{0};
    Vec2 sizeDelta{0};
    Color color = engine::kWhite;
    Orientation orientation = Orientation::Horizontal;
  };

  /// Calls `onComplete` once, when nothing of the effect is left to see.
  virtual void PlayVfx(const VFXData& vFXData, std::function<void()> onComplete) = 0;
};

}  // namespace com::Vantrel
