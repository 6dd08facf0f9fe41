#pragma once

#include "engine/tween/Curve.h"
#include "ui/board/cells/BlockCellPresentation.h"

// The layers that drive other layers.
namespace com::Vantrel {

/// Shows on every cell that is not empty, and has its two inner layers treat that cell as occupied.
class BlockCellPresentationHighlightFX final : public BlockCellPresentation {
 public:
  struct References {
    Handle<BlockCellPresentation> occupiedPresentation;
    Handle<BlockCellPresentation> disabledPresentation;
  };

  References& references() { return _references; }

  void SetData(const Data& data) override;

 private:
  References _references;
};

/// Grows the cell from nothing at each update that leaves its canvas group visible. It never sets that group itself.
class BlockCellPresentationPlaceAnimation final : public BlockCellPresentation {
 public:
  struct Config {
    float duration = 0.2f;
    engine::Curve animationCurve = {};
  };

  struct References {
    Handle<BlockCellPresentation> blockCellPresentationOccupied;
    Handle<BlockCellPresentation> disabledPresentation;
    Handle<Transform> rectTransform;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void SetData(const Data& data) override;

 private:
  Config _config;
  References _references;
};

}  // namespace com::Vantrel
