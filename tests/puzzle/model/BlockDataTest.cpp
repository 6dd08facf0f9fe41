/*
 * Pins down the rules of a single BlockData cell: what its getters reveal in each state, what
 * counts as equal, how it hashes, copies and clones, and how its attributes wear. The cells start
 * from Covered, and CoveredWith adds attribute states made from the fixture's settings. Those
 * states are objects apart from the cell and are shared by plain copies, so a clear applied to one
 * cell can show in another.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"

namespace com::Vantrel {
namespace {

using enum BlockData::State;

class BlockDataTest : public testing::Test {
 protected:
  BlockDataTest() {
    database.blockAttributes.industructableSettings.identity = steel;
    database.blockAttributes.woodenSettings.identity = wood;
    database.blockAttributes.woodenSettings.initialCount = 2;
  }

  static BlockData Covered() {
    BlockData cell = BlockData::Empty({2, 3}).WithState(Occupied);
    cell.SetGroupId(5);
    cell.SetSolutiongroupID(7);
    return cell;
  }

  BlockData CoveredWith(std::vector<IdentityRef> attributes) const {
    BlockData cell = Covered();
    cell.attributeIdenties = std::move(attributes);
    cell.TryInitilizeAttributeStates(database.defaultAttributSettings());
    return cell;
  }

  // The cell must carry a wood state: the result of the lookup is dereferenced at once, and the
  // reference cast throws std::bad_cast for a state of another kind.
  int HealthOf(const BlockData& cell) const {
    return dynamic_cast<const WoodenAttributeState&>(*cell.FindAttributeState(wood)).health();
  }

  const IdentityRef steel = std::make_shared<Identity>("Steel");
  const IdentityRef wood = std::make_shared<Identity>("Wood");
  BlocksGridConfigDatabase database;
};

TEST_F(BlockDataTest, OnlyACoveredCellHasAPieceAndOnlyAHoleHasNoSlot) {
  for (const auto& [state, piece, slot] :
       {std::tuple{Empty, -1, 7}, {Highlight, -1, 7}, {Occupied, 5, 7}, {Disabled, -1, -1}}) {
    EXPECT_EQ(Covered().WithState(state).groupId(), piece);
    EXPECT_EQ(Covered().WithState(state).solutiongroupID(), slot);
  }
}

TEST_F(BlockDataTest, EqualityIgnoresTheSlotTheSealAndTheKind) {
  // The last two rows turn an absent list or set into an empty one, and that alone makes the cells
  // unequal.
  const std::tuple<const char*, std::function<void(BlockData&)>, bool> changes[] = {
      {"slot", [](BlockData& cell) { cell.SetSolutiongroupID(1); }, true},
      {"seal", [](BlockData& cell) { cell.isSealed = true; }, true},
      {"kind", [](BlockData& cell) { cell.blockType = DeckBlockType::T_Block; }, true},
      {"place", [](BlockData& cell) { cell.coordinates.x = 0; }, false},
      {"state", [](BlockData& cell) { cell.state = Highlight; }, false},
      {"piece", [](BlockData& cell) { cell.SetGroupId(1); }, false},
      {"profile", [](BlockData& cell) { cell.profile = std::make_shared<BlockDataProfile>(); }, false},
      {"an empty list of attributes", [](BlockData& cell) { cell.attributeIdenties.emplace(); }, false},
      {"an empty set of states", [](BlockData& cell) { cell.TryInitilizeAttributeStates({}); }, false},
  };
  for (const auto& [name, change, staysEqual] : changes) {
    BlockData changed = Covered();
    change(changed);
    EXPECT_EQ(changed == Covered(), staysEqual) << name;
  }
}

TEST_F(BlockDataTest, AttributesCompareInAnyOrderButByHealth) {
  EXPECT_EQ(CoveredWith({wood, steel}), CoveredWith({steel, wood}));
  EXPECT_NE(CoveredWith({wood}), CoveredWith({steel}));
  // One clear takes the wood from 2 to 1, so the same identities with different health are
  // unequal.
  EXPECT_NE(CoveredWith({wood}).ApplyAttributeChangesOnClear(), CoveredWith({wood}));
}

TEST_F(BlockDataTest, HashesItsFieldsInOrderAndWraps) {
  EXPECT_EQ(Covered().GetHashCode(), 529220006);
  // The two cells hold separately made state objects, so the hash must not depend on where those
  // objects lie.
  EXPECT_EQ(CoveredWith({wood}).GetHashCode(), CoveredWith({wood}).GetHashCode());
  EXPECT_NE(CoveredWith({wood}).GetHashCode(), CoveredWith({wood}).ApplyAttributeChangesOnClear().GetHashCode());
}

TEST_F(BlockDataTest, ACloneKeepsOnlyWhatCanBeRead) {
  BlockData cell = Covered().WithState(Highlight);
  cell.isSealed = true;
  cell.blockType = DeckBlockType::T_Block;

  const BlockData clone = cell.Clone();

  EXPECT_EQ(clone, cell);
  // A highlighted cell hides its piece, so the clone does not take over 5, as turning it back to
  // Occupied shows. Slot 7 is readable while highlighted and survives.
  EXPECT_EQ(clone.WithState(Occupied).groupId(), kNoGroup);
  EXPECT_EQ(clone.solutiongroupID(), 7);
  EXPECT_FALSE(clone.isSealed);
  EXPECT_EQ(clone.blockType, DeckBlockType::None);
}

TEST_F(BlockDataTest, ACopySharesItsWearAndACloneIsAsGoodAsNew) {
  BlockData cell = CoveredWith({wood});
  const BlockData copy = cell;
  cell.ApplyAttributeChangesOnClear();

  // The copy points at the same wood state, so the clear on cell lowers it here too. Clone makes
  // new states, which start at the initial count of 2.
  EXPECT_EQ(HealthOf(copy), 1);
  EXPECT_EQ(HealthOf(cell.Clone()), 2);
  EXPECT_EQ(HealthOf(cell), 1);
}

TEST_F(BlockDataTest, WoodTakesSeveralClearsAndSteelNeverGivesWay) {
  EXPECT_EQ(CoveredWith({}).ApplyAttributeChangesOnClear().state, Empty);
  // Wood starts at 2: the first clear leaves 1 and the cell Occupied, the second uses it up and
  // empties the cell.
  BlockData wooden = CoveredWith({wood});
  EXPECT_EQ(wooden.ApplyAttributeChangesOnClear().state, Occupied);
  EXPECT_EQ(wooden.ApplyAttributeChangesOnClear().state, Empty);
  EXPECT_EQ(CoveredWith({steel}).ApplyAttributeChangesOnClear().ApplyAttributeChangesOnClear().state, Occupied);
}

TEST_F(BlockDataTest, StatesAreMadeOnceInTheDatabasesOrder) {
  BlockData cell = CoveredWith({wood, steel});
  cell.ApplyAttributeChangesOnClear();
  cell.TryInitilizeAttributeStates(database.defaultAttributSettings());

  ASSERT_EQ(cell.attributeStates().size(), 2u);
  // The settings put steel before wood whatever order the cell lists, and the second call leaves
  // the worn wood at 1 instead of renewing it.
  EXPECT_EQ(cell.attributeStates()[0].identity, steel);
  EXPECT_EQ(HealthOf(cell), 1);
}

TEST_F(BlockDataTest, RefusesAnUnknownKindOfAttribute) {
  const auto unknown = std::make_shared<IAttributeSettings>();
  unknown->identity = wood;
  BlockData cell;
  cell.attributeIdenties = std::vector{wood};
  EXPECT_THROW(cell.TryInitilizeAttributeStates(std::vector<AttributeSettingsRef>{unknown}),
               engine::NotImplementedError);
}

TEST_F(BlockDataTest, AnAttributeIsPresentOnlyOnACellWithAProfile) {
  BlockData cell = CoveredWith({wood});
  EXPECT_FALSE(BlockDataExtensions::IsAttributePresent(cell, wood));

  cell.profile = std::make_shared<BlockDataProfile>();
  EXPECT_TRUE(BlockDataExtensions::IsAttributePresent(cell, wood));
  EXPECT_TRUE(BlockDataExtensions::IsAttributePresent(cell, "wOOD"));
  // An Identity matches by instance, a name by its letters without regard to case, so a second
  // Wood is not found.
  EXPECT_FALSE(BlockDataExtensions::IsAttributePresent(cell, std::make_shared<Identity>("Wood")));
}

}  // namespace
}  // namespace com::Vantrel
