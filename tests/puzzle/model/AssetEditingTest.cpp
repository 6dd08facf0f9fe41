/*
 * Checks how level and shape assets bring their cells into line in OnValidate, and how box sprites
 * are looked up. A test sets size and blocksData by hand, calls OnValidate and reads the cells
 * back: a usable size that differs from the cells makes a fresh board, and a matching one leaves
 * them alone.
 */
#include "Cells.h"
#include "engine/draw/Sprite.h"
#include "puzzle/editor/TestBlocksGridData.h"
#include "puzzle/model/BlocksGridData.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using engine::Vec2i;
using AssetEditingTest = support::EngineTest;

TEST_F(AssetEditingTest, ASizeOutOfBoundsBecomesTheLargestOrSmallestSquare) {
  // One bad side replaces both: {25, 4} becomes 20 by 20 and {0, 7} becomes 1 by 1. {0, 21} breaks
  // both limits, and the upper one wins.
  for (const auto& [given, kept] :
       {std::pair{Vec2i(25, 4), Vec2i(20)}, {{0, 7}, {1, 1}}, {{0, 21}, {20, 20}}, {{7, 9}, {7, 9}}}) {
    BlocksGridData level;
    level.size = given;
    level.OnValidate();
    EXPECT_EQ(level.size, kept);
    EXPECT_EQ(level.blocksData.size(), kept);
  }
}

TEST_F(AssetEditingTest, OnlyResizingWipesTheCells) {
  BlocksGridData level;
  level.baseDataProfiles = {std::make_shared<BlockDataProfile>(), std::make_shared<BlockDataProfile>()};
  level.blocksData = support::Cells({"__"});
  level.size = {2, 1};
  level.OnValidate();
  EXPECT_TRUE(level.blocksData.begin()->IsOpen());

  level.size = {6, 6};
  level.OnValidate();
  std::set<BlockDataProfileRef> drawn;
  for (const BlockData& cell : level.blocksData) {
    EXPECT_EQ(cell.state, BlockData::State::Disabled);
    // A Disabled cell reports no slot whatever it stores, so it is read as Empty to show that the
    // stored slot is unset too.
    EXPECT_EQ(cell.WithState(BlockData::State::Empty).solutiongroupID(), kNoGroup);
    drawn.insert(cell.profile);
  }
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(level.baseDataProfiles));
}

TEST_F(AssetEditingTest, ATestBoardOpensIntoSlotZero) {
  TestBlocksGridData level;
  level.OnValidate();
  EXPECT_EQ(level.blocksData.begin()->WithState(BlockData::State::Empty).solutiongroupID(), 0);
}

TEST_F(AssetEditingTest, AShapeIsWipedOnlyByAUsableNewSize) {
  BlocksGridPlaceableTemplate shape{.size = {0, 2}, .blocksData = support::Cells({"X"})};
  shape.OnValidate();
  EXPECT_TRUE(shape.blocksData.begin()->IsOccupied());

  shape.size = {1, 2};
  shape.OnValidate();
  EXPECT_THAT(std::vector(shape.blocksData.begin(), shape.blocksData.end()),
              testing::ElementsAre(BlockData::Empty({0, 0}), BlockData::Empty({0, 1})));
}

TEST(BoxArtwork, AShapeAndItsProfileNumberTheVariantsDifferently) {
  const engine::SpriteRef first = std::make_shared<engine::Sprite>();
  const engine::SpriteRef second = std::make_shared<engine::Sprite>();
  const Boxdata box{std::make_shared<BoxProfile>(BoxProfile{.boxSprites = {first, second}})};

  EXPECT_EQ(box.GetSprite(BoxType::None), first);
  EXPECT_EQ(box.GetSprite(BoxType::Type_A), first);
  EXPECT_EQ(box.GetSprite(BoxType::Type_B), second);
  // The shape counts Type_A as the first sprite, the profile as the second, so for the profile
  // Type_B runs past the two and gives null.
  EXPECT_EQ(box.boxProfile->GetSpriteForAnimate(BoxType::Type_A), second);
  EXPECT_EQ(box.boxProfile->GetSpriteForAnimate(BoxType::Type_B), nullptr);
}

}  // namespace
}  // namespace com::Vantrel
