#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// The box picture of a tray piece. Boxes nest in the tray, so it takes presses only where it is opaque.
class TilesSpecialPresentation final : public Component {
 public:
  struct References {
    Handle<engine::Image> image;
  };

  References& references() { return _references; }

  void SetSpecialTile(SpriteRef sprite);

 private:
  void OnStart() override;

  References _references;
};

}  // namespace com::Vantrel
