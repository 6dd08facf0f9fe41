/*
 * Checks the grid of cell views on its own, without a game: how views are laid out and reused, how
 * cells learn of their neighbours, and which point hits which cell. Setup fixes the size and has
 * to come before SetData. Views outlive a change to a smaller size, so several checks concern what
 * is left over.
 */
#include "puzzle/grid/BlockCell.h"
#include "puzzle/grid/BlocksGridLayout.h"
#include "puzzle/grid/CellPositions.h"
#include "scene/board/CellTemplates.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using namespace BlockDataExtensions;
using testing::ElementsAre;
using testing::Key;

constexpr Vec2 kCenter = engine::kScreenSize / 2.0f;

BlockData Occupied(Vec2i cell) { return BlockData::Empty(cell).WithState(BlockData::State::Occupied); }

class CellViewsTest : public support::EngineTest {
 protected:
  // Cells of 90 with gaps of 10 put the centres 100 apart, the step behind the positions below.
  CellViewsTest() { grid.SetConfig({{.spacing = Vec2(10), .cellsize = Vec2(90)}}); }

  SceneObject& object = Spawn();
  BlocksGridLayout& grid = AddBlocksGrid(object, BareCellTemplate(), object.transform());
};

TEST_F(CellViewsTest, AreReusedAndStandRowByRowWhateverCameBefore) {
  // The sizes need 6, 3 and 9 views. Reuse leaves 9 children, where fresh views would make 18.
  for (const Vec2i size : {Vec2i(2, 3), Vec2i(3, 1), Vec2i(3, 3)}) grid.Setup({size});
  EXPECT_EQ(object.children().size(), 9u);
  // Cell rows count downwards while scene y points up: {2, 0} lies one step right of and one above
  // the middle cell {1, 1}.
  EXPECT_EQ(GetLocalPositionForCoordinate(grid, {2, 0}), Vec3(100, 100, 0));
  EXPECT_EQ(GetLocalPositionForCoordinate(grid, {0, 2}), Vec3(-100, -100, 0));
  EXPECT_EQ(GetLocalPositionForCoordinate(grid, {3, 0}), Vec3(-1));
  // Fractions are interpolated: (1.25 - 1) * 100 = 25 and (1 - 1.5) * 100 = -50 from the centre.
  EXPECT_EQ(GetPositionForCoordinate(grid, {1.25f, 1.5f}), Vec3(kCenter + Vec2(25, -50), 0));
  EXPECT_TRUE(std::isinf(GetPositionForCoordinate(grid, {0, 2.5f}).x));
}

TEST_F(CellViewsTest, KnowTheirNeighboursFromTheSameUpdateFirst) {
  grid.Setup({{3, 3}});
  // The entry at {4, 4} lies outside the 3 by 3 grid and must be passed over. The cell at {0, 0}
  // must see {1, 0} as occupied, though both change in this one update.
  grid.SetData({{{{0, 0}, Occupied({0, 0})}, {{1, 0}, Occupied({1, 0})}, {{4, 4}, Occupied({4, 4})}}});
  const CellMap& neighbours = grid.TryGetblockCell({0, 0})->data().adjecentBlocks;
  EXPECT_THAT(neighbours, ElementsAre(Key(Vec2i(0, 1)), Key(Vec2i(1, 0)), Key(Vec2i(1, 1))));
  EXPECT_TRUE(neighbours.at({1, 0}).IsOccupied());

  grid.SetCellsToDefault();
  EXPECT_EQ(grid.TryGetblockCell({1, 0})->data().blockData, BlockData::Empty({1, 0}));
}

TEST_F(CellViewsTest, LeftOverFromALargerGridAreNotHit) {
  grid.Setup({{3, 1}});
  grid.SetData({{{{2, 0}, Occupied({2, 0})}}});
  // The centre of cell {2, 0} in a row of three, one step of 100 right of the middle.
  const Vec2 onThirdView = kCenter + Vec2(100, 0);
  EXPECT_EQ(TryGetBlockDataFromPosition(grid.cellsData(), onThirdView), Occupied({2, 0}));

  grid.Setup({{1, 1}});
  EXPECT_EQ(TryGetBlockDataFromPosition(grid.cellsData(), onThirdView), std::nullopt);
}

}  // namespace
}  // namespace com::Vantrel
