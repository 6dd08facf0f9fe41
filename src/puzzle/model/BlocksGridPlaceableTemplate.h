#pragma once

#include <memory>
#include <string>

#include "puzzle/model/BoxProfile.h"
#include "puzzle/model/CellArray.h"

namespace com::Vantrel {

/// The shape of a piece: the occupied cells of its array.
struct BlocksGridPlaceableTemplate {
  std::string name;
  engine::Vec2i size{0};
  CellArray blocksData;
  engine::SpriteRef specialImage;
  DeckBlockType BlockType = DeckBlockType::None;
  Vantrel::Boxdata Boxdata;
  BoxType boxType = BoxType::None;
  engine::Template boxPrefab;

  engine::SpriteRef GetSpecialSprite() const { return Boxdata.GetSprite(boxType); }

  /// For editing only: both wipe the shape, the first when the array is not of `size`.
  void OnValidate();
  void Reset();
};
using BlocksGridPlaceableTemplateRef = std::shared_ptr<const BlocksGridPlaceableTemplate>;

}  // namespace com::Vantrel
