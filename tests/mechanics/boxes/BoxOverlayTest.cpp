/*
 * Checks the pictures laid over placed boxes: where they sit, which is in front and when they wear
 * a seal. Boxes go straight through the rules engine, as a drop or as a hint, without a drag or a
 * flight. The tests then compare each overlay's picture with the cell positions on screen.
 */
#include "engine/canvas/Image.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using support::Player;

/// From the edges of a box's picture to the edges of its cells.
constexpr Vec2 kPaddingBefore{20, 20};
// The top needs 56 where the other sides need 20, so a picture is not centred on its cells and
// must be trimmed before it is compared with them.
constexpr Vec2 kPaddingAfter{20, 56};

class BoxOverlayTest : public support::GameTest {
 protected:
  void Start(std::vector<std::string> rows) {
    Launch({.saved = {{"current_Sub_level", 1}, {"current_level", 1}},
            .editContent = support::WithBoard({.rows = std::move(rows)})});
    Player::WaitUntilReady();
  }

  static BlocksGridValidator& rules() { return Find<BlocksGridValidator>(); }
  static BlocksGridSpecialBlock& Overlay(int id) { return *Find<SpecialBlocksGridController>().GetSpecialBlock(id); }

  // Marks the piece as placed in the tray, then builds its cells from the board's own data and
  // stamps them with the piece's number, which is how the rules know whose cells they are.
  static BlockPlacementData TakeFromTray(int id) {
    Find<BlocksGridPlaceableDeck>().SetBlockPlaced(id);
    const auto& entry = rules().state().initialGridData->generatorModifier.initialOptions.at(id);
    return BlockDataExtensions::AddGroupIdToPlacementData(entry.GetBlockPlacementData(), id);
  }

  static void Drop(int id) { rules().PlaceBlock(rules().GetSelfPos(id), TakeFromTray(id), id); }
  static void Hint(int id) { rules().PlaceHintBlock(rules().GetSelfPos(id), TakeFromTray(id), id); }

  // The corners are those of the box's bounding rectangle, in cells, both included; an L shape
  // need not fill it.
  static void ExpectToCover(int id, Vec2i topLeft, Vec2i bottomRight) {
    const Transform& picture = Overlay(id).references().image->transform();
    const Vec2 min = picture.ToWorld(Vec3(picture.rect().min + kPaddingBefore, 0));
    const Vec2 max = picture.ToWorld(Vec3(picture.rect().max - kPaddingAfter, 0));
    const Vec2 pitch = glm::abs(Player::CellCenter({1, 1}) - Player::CellCenter({0, 0}));
    const Vec2 center = (Player::CellCenter(topLeft) + Player::CellCenter(bottomRight)) / 2.0f;
    EXPECT_LT(glm::distance((min + max) / 2.0f, center), 0.1f) << "box " << id;
    // Dividing the trimmed picture by the number of cells gives the size of one cell. Box 1 spans
    // {2, 0} to {2, 2}, so it is divided by 1 across and 3 down.
    EXPECT_LT(glm::distance((max - min) / Vec2(bottomRight - topLeft + 1), pitch), 1.5f) << "box " << id;
  }
};

TEST_F(BoxOverlayTest, DroppedAndHintedBoxesSitOnTheirCellsAtEveryWidth) {
  for (const std::size_t width : {3, 5, 6, 7, 8}) {
    SCOPED_TRACE(width);
    std::vector<std::string> rows{"AAB", "ACB", "CCB", "DDE"};
    for (std::string& row : rows) row.resize(width, '.');
    // Pads the rows with columns that hold no cells. The boxes stay on the same cells while the
    // wider board changes their place and scale on screen.
    Start(rows);
    Drop(0);
    Drop(1);
    Hint(2);
    Hint(3);
    support::StepSeconds(1);

    ExpectToCover(0, {0, 0}, {1, 1});
    ExpectToCover(1, {2, 0}, {2, 2});
    ExpectToCover(2, {0, 1}, {1, 2});
    ExpectToCover(3, {0, 3}, {1, 3});
  }
}

TEST_F(BoxOverlayTest, LowerBoxesAreInFrontExceptForALongL) {
  Start({"A....", "BC...", ".C...", ".CC..", "D...E"});
  // Dropped out of order, so that depth has to follow from where the boxes lie and not from when
  // they came.
  for (const int id : {3, 2, 0, 1}) Drop(id);

  const auto depth = [](int id) { return Overlay(id).object().SiblingIndex(); };
  EXPECT_LT(depth(0), depth(2));
  // C is the long L: it reaches down to row 3, below B in row 1, yet it must lie behind B.
  EXPECT_LT(depth(2), depth(1));
  EXPECT_LT(depth(1), depth(3));
}

TEST_F(BoxOverlayTest, AHintedBoxBouncesAndWearsASealUntilItIsPushedOut) {
  Start({"AABBB", "ACCCB", "ACDCE", "FFDDE", ".FFG."});
  for (const int id : {0, 2, 3, 4}) Hint(id);
  for (const int id : {1, 5}) Drop(id);
  const Transform& picture = Overlay(2).references().image->transform();
  const auto atFirst = picture.WorldCorners();
  support::Step(6);
  // Six frames in, the corners have moved, so the bounce is under way; the seal is checked after
  // it has had a second to settle.
  EXPECT_NE(picture.WorldCorners(), atFirst);
  support::StepSeconds(1);
  SaveScreen("boxes_sealed", {1080, 1920});
  EXPECT_TRUE(Overlay(2).references().fixedIndicator->IsActive());
  EXPECT_FALSE(Overlay(1).references().fixedIndicator->IsActive());

  rules().GetPos(2);
  // The same box returns as an ordinary drop, and the seal from its earlier hint must not stay
  // with it.
  Drop(2);
  EXPECT_FALSE(Overlay(2).references().fixedIndicator->IsActive());
}

TEST_F(BoxOverlayTest, EverySealLiesOnItsOwnBox) {
  Launch();
  for (const auto& [name, shape] : game().content().shapes) {
    auto& overlay =
        shape->Boxdata.GetBox(BoxType::Type_A).Instantiate(engine::SceneRoot()).Get<BlocksGridSpecialBlock>();
    const Vec2 fromCenter = overlay.references().fixedIndicator->transform().localPosition();
    // Turns the seal's offset from the centre into a cell, at 160 units each with y pointing up.
    // In a shape of 3 by 2 cells an offset of (0, -80) gives (1.5, 1.5), which is cell (1, 1).
    const Vec2i cell = glm::floor(fromCenter / Vec2(160, -160) + Vec2(shape->size) / 2.0f);
    EXPECT_TRUE(shape->blocksData[cell].IsOccupied()) << name;
  }
}

}  // namespace
}  // namespace com::Vantrel
