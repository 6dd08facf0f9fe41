/*
 * Checks the board map built from a level's cells and the questions asked of it: fullness,
 * differences between two boards, and complete lines. GetMap copies the cells, so attribute setup
 * reaches the board and not the level.
 */
#include <gmock/gmock.h>

#include "Cells.h"
#include "puzzle/model/BlocksDataExtension.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"

namespace com::Vantrel {
namespace {

using namespace BlocksDataExtension;
using engine::Vec2i;
using testing::ElementsAre;
using testing::Key;

CellMap Map(const std::vector<std::string>& rows) { return GetMap(support::Cells(rows), {}); }

TEST(BoardMap, GoesRowByRowAndLeavesTheLevelAlone) {
  const CellArray level = support::Cells({"__", "X."});
  const CellMap board = GetMap(level, {});

  EXPECT_THAT(board, ElementsAre(Key(Vec2i(0, 0)), Key(Vec2i(1, 0)), Key(Vec2i(0, 1)), Key(Vec2i(1, 1))));
  EXPECT_TRUE(board.front().second.AreAttributesInitilized());
  EXPECT_FALSE(level.begin()->AreAttributesInitilized());
  EXPECT_EQ(PrintGridPattern(board), "00\n<color=red>X</color>0\n");
}

TEST(BoardMap, RefusesTwoCellsInOnePlace) {
  CellArray level = support::Cells({"__"});
  // The map is keyed by the coordinates a cell holds, not by its place in the array, so this makes
  // a duplicate key.
  level[{1, 0}].coordinates = {0, 0};
  EXPECT_THROW(GetMap(level, {}), std::invalid_argument);
}

TEST(BoardMap, IsFullWhenNoCellIsOpen) {
  EXPECT_TRUE(IsBoardFull(Map({"X."})));
  EXPECT_TRUE(IsBoardFull(Map({".."})));
  EXPECT_FALSE(IsBoardFull(Map({"X_"})));
  EXPECT_FALSE(IsBoardFull(Map({"X*"})));
}

TEST(BoardMap, TellsWhatChangedAndWhatWasFilled) {
  const CellMap before = Map({"_*X_"});
  const CellMap after = Map({"XX___"});

  // The cell at x 1 changed but was highlighted rather than empty, so it does not count as filled.
  // The one at x 4 is missing from the earlier board and counts as changed although it is empty.
  EXPECT_THAT(GetUpdatedBlocksDictionary(after, before),
              ElementsAre(Key(Vec2i(0, 0)), Key(Vec2i(1, 0)), Key(Vec2i(2, 0)), Key(Vec2i(4, 0))));
  EXPECT_THAT(GetPlacedBlocksDictionary(after, before), ElementsAre(Key(Vec2i(0, 0))));
}

TEST(BoardMap, AFullLineHasEveryAskedStateAndNoOther) {
  using enum BlockData::State;
  // The right column X*X and the middle row X** qualify. The top row and left column lack a
  // highlight, and an empty cell spoils the other two lines.
  const auto lines = GetFullGridLines(Map({"XXX", "X**", "X_X"}), {Occupied, Highlight});

  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].orientation, Orientation::Vertical);
  EXPECT_EQ(lines[0].Center(), engine::Vec2(2, 1));
  EXPECT_EQ(lines[1].orientation, Orientation::Horizontal);
  EXPECT_EQ(lines[1].Center(), engine::Vec2(1, 1));
}

}  // namespace
}  // namespace com::Vantrel
