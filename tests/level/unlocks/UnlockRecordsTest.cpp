/*
 * Checks how unlock data picks its name and what sample cell it hands out, with no game running. A
 * small stub supplies any mix of tile and powerup for the naming rule, while the attribute and
 * item records are built from one shared profile, so their sample cells can be compared.
 */
#include <gmock/gmock.h>

#include "level/unlocks/UnlockTileData.h"
#include "powerups/PowerupProfile.h"

namespace com::Vantrel {
namespace {

struct Unlock final : IFeaturesUnlockData {
  int level() const override { return 0; }
  std::optional<BlockData> blockData() const override { return tile; }
  PowerupProfileRef powerupProfile() const override { return powerup; }

  std::optional<BlockData> tile;
  PowerupProfileRef powerup;
};

TEST(UnlockRecordsTest, AnUnlockIsNamedAfterItsTileOrElseItsPowerup) {
  Unlock unlock;
  EXPECT_EQ(unlock.name(), "");
  unlock.powerup = std::make_shared<PowerupProfile>("hint");
  // An empty tile is present but has no profile yet, so the name still comes from the powerup.
  // Once the tile gets a profile, "cone" wins over "hint".
  unlock.tile = BlockData::Empty();
  EXPECT_EQ(unlock.name(), "hint");
  unlock.tile->profile = std::make_shared<BlockDataProfile>("cone");
  EXPECT_EQ(unlock.name(), "cone");
}

TEST(UnlockRecordsTest, OnlyAnAttributesSampleCellCarriesAnAttribute) {
  const auto wood = std::make_shared<WoodenBlockSettings>();
  wood->identity = std::make_shared<Identity>("wooden");
  const auto profile = std::make_shared<BlockDataProfile>();
  profile->itemProfile = std::make_shared<BlockItemProfile>(BlockItemProfile{.name = "Cone"});

  const BlockData withWood = AttributeUnlockTileData(profile, wood, 3).blockData().value();
  EXPECT_TRUE(withWood.IsOccupied());
  EXPECT_THAT(*withWood.attributeIdenties, testing::ElementsAre(wood->identity));
  EXPECT_NE(withWood.FindAttributeState(wood->identity), nullptr);

  const ItemUnlockdTileData item(profile, 3);
  EXPECT_EQ(item.name(), "Cone");
  EXPECT_EQ(item.blockData()->profile, profile);
  // Unlike the wooden sample above, this cell holds the bare profile with no attribute list set
  // up.
  EXPECT_FALSE(item.blockData()->AreAttributesInitilized());
}

}  // namespace
}  // namespace com::Vantrel
