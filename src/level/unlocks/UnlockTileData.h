/*
 * Keeps the values an unlock tile reports, so that its getters only hand back fields. The two
 * final classes share one protected constructor template and differ in the subject they give it,
 * an attribute or an item.
 */
#pragma once

#include "level/unlocks/IPowerupFeatureUnlockData.h"

namespace com::Vantrel {

/// What the two kinds of unlocked tile share.
class UnlockTileData : public IUnlockTileData {
 public:
  BlockDataProfileRef profile() const override { return _profile; }
  engine::SpriteRef illustration() const override { return _illustration; }
  std::string description() const override { return _description; }
  engine::Color color() const override { return _color; }
  std::string name() const override { return _name; }
  // The optional is made from a plain member and so always holds a value. It cannot tell a caller
  // whether block data was ever set.
  std::optional<BlockData> blockData() const override { return _blockData; }
  int level() const override { return _level; }
  // Neither kind of tile built on this class has a powerup, so callers must expect null.
  std::shared_ptr<const PowerupProfile> powerupProfile() const override { return nullptr; }

 protected:
  /// `Subject` is the item or the attribute that the tile introduces.
  template <class Subject>
  UnlockTileData(const BlockDataProfileRef& profile, const Subject& subject, int level);

  BlockData _blockData;

 private:
  BlockDataProfileRef _profile;
  engine::SpriteRef _illustration;
  std::string _description;
  engine::Color _color;
  std::string _name;
  int _level;
};

class AttributeUnlockTileData final : public UnlockTileData {
 public:
  AttributeUnlockTileData(const BlockDataProfileRef& profile, const AttributeSettingsRef& attributeSettings, int level);
};

class ItemUnlockdTileData final : public UnlockTileData {
 public:
  /// The profile must have an item.
  ItemUnlockdTileData(const BlockDataProfileRef& profile, int level);

  void SetBlockData(BlockData blockData) { _blockData = std::move(blockData); }
};

}  // namespace com::Vantrel
