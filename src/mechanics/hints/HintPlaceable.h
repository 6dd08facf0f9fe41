#pragma once

#include <functional>

#include "core/Engine.h"

namespace com::Vantrel {

/// Flies a box from the tray to a place that the level's solution has for it, and flies boxes back.
class HintPlaceable final : public Component {
 public:
  void PlaceRandomBox();

  /// Flies the picture from a world point towards the tray, then calls `onComplete` if there is one.
  void SetupTheAnimatedImage(SpriteRef sprite, Vec2 startPoint, std::function<void()> onComplete, bool canshake);

  /// Removes every picture that is in the air, so that none of them lands. For when the board is set up again.
  void CancelFlights();
};

}  // namespace com::Vantrel
