#pragma once

#include <memory>
#include <optional>
#include <string>

#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

struct PowerupProfile;

/// A tile or a power-up, and the level at which it unlocks.
class IPowerupFeatureUnlockData {
 public:
  virtual ~IPowerupFeatureUnlockData() = default;

  virtual int level() const = 0;
  virtual std::optional<BlockData> blockData() const = 0;
  /// May be null.
  virtual std::shared_ptr<const PowerupProfile> powerupProfile() const = 0;
  /// The name of the tile's profile, or else of the power-up's, or else empty.
  virtual std::string name() const;
};

/// The same, as a power-up tells it of itself.
class IFeaturesUnlockData : public IPowerupFeatureUnlockData {};

/// What the tile-unlock popup shows. Its `blockData` is always there: a sample cell.
class IUnlockTileData : public IPowerupFeatureUnlockData {
 public:
  virtual BlockDataProfileRef profile() const = 0;
  virtual engine::SpriteRef illustration() const = 0;
  virtual std::string description() const = 0;
  virtual engine::Color color() const = 0;
};
using UnlockTileDataRef = std::shared_ptr<const IUnlockTileData>;

/// Stands for the absence of an unlock.
class EmptyFeaturesUnlockData final : public IPowerupFeatureUnlockData {
 public:
  int level() const override { return 0; }
  std::optional<BlockData> blockData() const override { return std::nullopt; }
  std::shared_ptr<const PowerupProfile> powerupProfile() const override { return nullptr; }
};

}  // namespace com::Vantrel
