#pragma once

#include <vector>

#include "puzzle/model/BlockPlacementData.h"
#include "puzzle/model/BlocksGridPlaceableTemplate.h"

namespace com::Vantrel {

/// One piece of a level.
struct BlocksGridPlaceableTemplateModifier {
  BlocksGridPlaceableTemplateRef shapeTemplate;
  bool isFlipped = false;
  Orientation orientation = Orientation::Horizontal;  ///< of the flip
  int RotationCW = 0;                                 ///< quarter turns, after the flip
  int solutionID = 0;                                 ///< the tray writes this and the next during play
  bool isPlacedAlready = false;
  BoxType boxType = BoxType::None;
  engine::Vec3 worldPosition{0};  ///< its place in the tray
  engine::Handle<engine::SceneObject> boxPrefab;

  /// New cells on every call.
  BlockPlacementData GetBlockPlacementData() const;

  int GetSolutionID() const { return solutionID; }
  void SetSolutionID(int id) { solutionID = id; }
  void SetWorldPosition(engine::Vec3 position) { worldPosition = position; }
  /// Takes the place in the tray from where `boxPrefab` stands.
  void SetWorldPos();

  const engine::Template& GetBoxVariant() const { return shapeTemplate->Boxdata.GetBox(boxType); }
  engine::SpriteRef GetBoxElements() const { return shapeTemplate->Boxdata.GetBoxElement(boxType); }
  engine::SpriteRef GetSpecialSprite() const { return shapeTemplate->Boxdata.GetSprite(boxType); }
};

/// A level's pieces. The index of an entry is its piece's id everywhere.
struct GeneratorModifier {
  std::vector<BlocksGridPlaceableTemplateModifier> initialOptions;
};

}  // namespace com::Vantrel
