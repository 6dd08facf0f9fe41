#pragma once

#include <span>
#include <vector>

#include "core/Engine.h"
#include "level/unlocks/IFeatureUnlockData.h"
#include "mechanics/boxes/BlocksGridSpecialBlock.h"

namespace com::Vantrel {

/// Owns the box overlays of the current level, which are its children, and knows when each kind of box unlocks.
class SpecialBlocksGridController final : public Component {
 public:
  struct Config {
    std::vector<BoxUnlockPopupProfileRef> unlockPopupProfiles;
  };

  Config& config() { return _config; }

  void AddSpecialBlock(BlocksGridSpecialBlock& overlay) { _specialBlocks.emplace_back(overlay); }
  std::span<const Handle<BlocksGridSpecialBlock>> BlocksGridSpecialBlocks() const { return _specialBlocks; }
  /// Null when that piece has no overlay.
  BlocksGridSpecialBlock* GetSpecialBlock(int id) const;
  /// Hides the piece's overlay, if it has one.
  void TurnOff(int id) const;
  /// Puts lower boxes in front of higher ones.
  void CheckLayering();
  /// Destroys every overlay.
  void ResetOnLevelClear();

  /// The schedule in the order it was configured, and by level.
  std::vector<FeatureUnlockDataRef> GetFeatureUnlockData() const;
  std::vector<FeatureUnlockDataRef> powerupFeatureUnlockData() const { return GetFeatureUnlockData(); }
  std::vector<FeatureUnlockDataRef> GetSortedFeatureUnlockDatas() const;

  /// The first unlock after the saved position, and the last up to it. Never null: when there is none they give an
  /// `EmptyFeatureUnlockData`, which has no `BoxProfile`.
  FeatureUnlockDataRef TryGetNextFeatureUnlock() const;
  FeatureUnlockDataRef TryGetPreviousFeatureUnlock() const;

  // A `levelNumber` counts from 0, an `unlockLevel` from 1.

  /// Null when nothing unlocks after that level.
  SpriteRef TryGetNextFeatureUnlockSprite(int levelNumber) const;
  bool IsAnyBoxUnlocked(int levelNumber) const { return GetCurrentUnlockedBox(levelNumber) != nullptr; }
  /// Null when nothing unlocks at that level.
  FeatureUnlockDataRef GetCurrentUnlockedBox(int levelNumber) const;
  /// The first configured box that unlocks at that level or later, or else the very first.
  BoxUnlockPopupProfileRef GetCurrentUnlockingBox(int levelNumber) const;

  static BlockType GetSpecialImage(int blockSize);

 private:
  FeatureUnlockDataRef FirstUnlockAbove(int level) const;

  Config _config;
  std::vector<Handle<BlocksGridSpecialBlock>> _specialBlocks;
};

}  // namespace com::Vantrel
