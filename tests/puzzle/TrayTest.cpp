/*
 * Checks the tray and the pieces in it: the order and bookkeeping as pieces come and go, which box
 * a press reaches, and the sizes and triggers that pieces carry. The last two tests follow a move
 * outwards, to the controller's update events and to the layers that a cell shows. Presses are
 * tested through the game's own input router, so overlap and disabled interaction count as they do
 * in play.
 */
#include "BoardPlayTest.h"
#include "engine/input/InputRouter.h"
#include "engine/triggers/BoxTrigger.h"
#include "puzzle/grid/BlockCell.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"
#include "ui/board/cells/BlockCellPresentation.h"

namespace com::Vantrel {
namespace {

using testing::ElementsAre;

class TrayTest : public BoardPlayTest {
 protected:
  // The object hit may be a part deep inside a box, so the search goes up to its holder. A miss
  // and a hit outside any holder both give nullopt.
  std::optional<int> PieceHitAt(Vec2 point) {
    const SceneObject* hit = game().runtime().input().HitTest(point);
    const auto* holder = hit ? hit->FindAbove<BlocksGridPlaceableHolder>() : nullptr;
    return holder ? std::optional(holder->state().data.id) : std::nullopt;
  }

  static bool IsMarkedPlaced(int piece) {
    return Find<BlocksGridPlaceableGenerator>().GetPlacementOptions(piece).isPlacedAlready;
  }
};

TEST_F(TrayTest, KeepsBookOfThePiecesOnTheBoardAndStartsAfreshOnARetry) {
  Play();
  player.DragToSolution(B);
  player.DragToSolution(C);
  player.TakeBack(B);
  // A piece taken back joins the end of the tray instead of its old place between A and D.
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(A, D, B));
  EXPECT_FALSE(IsMarkedPlaced(B));
  EXPECT_TRUE(IsMarkedPlaced(C));
  EXPECT_EQ(Deck().availabeBlocks().size(), 3u);
  // The hint's list still counts C, which lies on the board, while the list above leaves it out.
  EXPECT_EQ(Deck().availabeBlocksForTheHint().size(), 4u);

  Find<BlockGridPlayer>().RetryLevel();
  Player::WaitUntilReady();
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(A, B, C, D));
  EXPECT_FALSE(IsMarkedPlaced(C));
  // The retry must not leave old holders beside the new ones.
  EXPECT_EQ(Deck().object().children().size(), 4u);
}

TEST_F(TrayTest, APressGoesToTheNearestBoxAndReachesALittleBeyondIt) {
  Play({"BB.", "BA.", "..."});
  // The single box nests in the corner's notch, and the corner's picture lies over it.
  Deck().GetHolder(A).transform().SetAnchoredPosition({58, -58});
  Deck().GetHolder(B).transform().SetAnchoredPosition({0, 0});
  const Vec2 single = Player::GrabPoint(A);

  EXPECT_EQ(PieceHitAt(single), A);
  EXPECT_EQ(PieceHitAt(single + Vec2(-40, 0)), A);
  // A still reaches 70 units to its right, where nothing competes; on this side the corner piece
  // is nearer and wins.
  EXPECT_EQ(PieceHitAt(single + Vec2(-70, 0)), B);
  EXPECT_EQ(PieceHitAt(single + Vec2(70, 0)), A);
  EXPECT_EQ(PieceHitAt(single + Vec2(130, 0)), std::nullopt);

  Deck().ToggleInteraction(false);
  EXPECT_EQ(PieceHitAt(single), std::nullopt);
}

TEST_F(TrayTest, APieceCarriesItsTriggersOnItsFirstCellByColumns) {
  Play({".A.", "AA.", "..B"});
  BlocksGridPlaceable& piece = Deck().GetHolder(A).placeable();
  // The cells are {1, 0}, {0, 1} and {1, 1}. The placeable starts from the first by columns, the
  // holder from the first by rows, so the two origins differ.
  EXPECT_EQ(piece.blockPlacementData().originCoordinates, Vec2i(0, 1));
  EXPECT_EQ(Deck().GetHolder(A).blockPlacementData().originCoordinates, Vec2i(1, 0));
  // Cell {0, 1} is the lower left of a 2 by 2 box, hence half a cell of 160 left and down from the
  // middle.
  EXPECT_EQ(piece.outerCollider().offset, Vec2(-80, -80));

  // Turned clockwise, the shape reads "X." over "XX"; flipped, "XX" over "X.". Its first cell by
  // columns is now the upper left, so the offset changes to +80 in y.
  piece.RotateClockwise();
  piece.FlipVertically();
  support::Step();
  EXPECT_EQ(BlockDataExtensions::PrintPattern(piece.blockPlacementData().blockData), "XX\nXO\n");
  EXPECT_EQ(piece.outerCollider().offset, Vec2(-80, 80));
}

TEST_F(TrayTest, CellsAndBoxesAreSizedByTheBoardsWidthAndComeBackToTheirSizeInTheTray) {
  // Width 4 has no sizes of its own: it gets cells of 160 and the scales of width 3, and logs the
  // one error expected at the end.
  const struct {
    int width;
    float cell, inTray;
    Vec2 inHand;
  } cases[] = {{3, 140, 0.6f, {0.84f, 0.84f}},
               {4, 160, 0.6f, {0.84f, 0.84f}},
               {6, 115, 0.6f, {0.7f, 0.7f}},
               {8, 100, 0.57f, {0.6f, 0.63f}}};
  for (const auto& [width, cell, inTray, inHand] : cases) {
    SCOPED_TRACE(width);
    Play(Rows{"AB" + std::string(width - 2, '.')});
    const Transform& graphic = *DraggableOf(A).references().graphicRectTransform;
    // The board is one row high, so width 8 gives 800 by 100.
    EXPECT_EQ(FindObject("Board").transform().sizeDelta(), Vec2(width * cell, cell));
    EXPECT_EQ(Vec2(graphic.localScale()), Vec2(inTray));
    player.Grab(A);
    EXPECT_EQ(Vec2(graphic.localScale()), inHand);
    player.HoldOverTray();
    player.Release();
    EXPECT_EQ(Vec2(graphic.localScale()), Vec2(inTray));

    // A box that comes back from the board must shrink to its tray size too, not just one that
    // never landed.
    player.DragTo(A, {0, 0});
    player.TakeBack(A);
    EXPECT_EQ(Vec2(graphic.localScale()), Vec2(inTray));
  }
  EXPECT_THAT(log.errors, ElementsAre("Unknown level size: 4"));
}

TEST_F(TrayTest, TheControllerAnnouncesEachChangeUntilItIsReset) {
  Play();
  std::vector<StateUpdateEvent> heard;
  Find<BlockGridController>().events().OnGridUpdated.Subscribe(
      engine::SceneRoot(), [&](const BlockGridController::UpdatedData& data) {
        // Highlight updates follow the preview as it moves, so they are left out and the list
        // holds placing and picking alone.
        if (data.updateType != StateUpdateEvent::UpdatedHighlights) heard.push_back(data.updateType);
      });
  player.DragToSolution(A);
  player.TakeBack(A);
  Find<BlockGridPlayer>().RetryLevel();
  Player::WaitUntilReady();
  // Placed after the reload, which cleared the subscription, so this move must not show up in the
  // list.
  player.DragToSolution(A);
  EXPECT_THAT(heard, ElementsAre(StateUpdateEvent::BlockPlaced, StateUpdateEvent::BlockPicked));
}

TEST_F(TrayTest, EachCellShowsTheLayersOfItsState) {
  Play({"AB.", "CC.", "..."});
  player.DragTo(A, {0, 0});
  player.Grab(B);
  // B stays in the hand, since releasing it would turn the preview at {1, 0} into a placed box.
  player.HoldOver({1, 0});

  const auto layersAt = [](Vec2i cell) {
    std::vector<std::string> shown;
    for (const auto& layer : Rules().blocksGridLayout().TryGetblockCell(cell)->references().presentations) {
      if (layer->IsVisible()) shown.push_back(layer->object().name());
    }
    return shown;
  };
  EXPECT_THAT(layersAt({0, 0}), ElementsAre("Floor", "Shade"));
  EXPECT_THAT(layersAt({1, 0}), ElementsAre("Floor", "Preview"));
  EXPECT_THAT(layersAt({1, 1}), ElementsAre("Floor"));
  // A dot in the rows is a hole in the board, which shows other layers than the open cell at {1,
  // 1}.
  EXPECT_THAT(layersAt({2, 0}), ElementsAre("Hole", "ItemShadow"));
}

}  // namespace
}  // namespace com::Vantrel
