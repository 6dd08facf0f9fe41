#pragma once

#include "core/Engine.h"
#include "puzzle/model/BlocksGridData.h"

namespace com::Vantrel {

/// A tool for looking at a level's pieces without playing it.
class TestCreatingGrid final : public Component {
 public:
  struct Config {
    BlocksGridDataRef gridData;
    Vec2 cellSize{120, 120};
    Vec2 gridOrigin{-360, -360};
  };

  struct References {
    Handle<SceneObject> gridParent;
    Template placeableHolderPrefab;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  /// Makes a tray holder for each piece that has a shape.
  void CreateRuntimeDeckFromInitialOptions();

 private:
  void AddHolder(int id, const BlocksGridPlaceableTemplateModifier& entry);

  Config _config;
  References _references;
};

}  // namespace com::Vantrel
