#include "engine/canvas/Image.h"
#include "puzzle/BoardPlayTest.h"
#include "puzzle/grid/BlockCell.h"
#include "ui/board/BlocksGridPresentation.h"
#include "ui/board/cells/OpenCellLayers.h"

namespace com::Vantrel {
namespace {

using testing::ElementsAre;

/// What the board draws, read from its cell views rather than from the rules.
class BoardPictureTest : public BoardPlayTest {
 protected:
  /// Row by row: '.' a hole, '*' a preview, and else the floor of the chequer, 'e' on its even cells and 'o' on its odd
  /// ones, in capitals under the shade of a box. '?' is any other mix of layers.
  static std::vector<std::string> Picture() {
    const BlocksGridLayout& grid = *Find<BlocksGridPresentation>().references().blocksGrids.front();
    std::vector<std::string> rows;
    for (int y = 0; y < grid.state().setupData.size.y; ++y) {
      std::string& row = rows.emplace_back();
      for (int x = 0; x < grid.state().setupData.size.x; ++x) row += Drawn(*grid.TryGetblockCell({x, y}));
    }
    return rows;
  }

 private:
  static char Drawn(BlockCell& cell) {
    std::string shown;
    char floor = '?';
    for (const auto& layer : cell.references().presentations) {
      if (!layer->IsVisible()) continue;
      shown += layer->object().name() + " ";
      if (auto* chequer = dynamic_cast<BlockCellPresentationEmpty*>(&*layer)) floor = FloorOf(*chequer);
    }
    if (shown == "Hole ItemShadow ") return '.';
    if (shown == "Floor Preview ") return '*';
    if (shown == "Floor ") return floor;
    if (shown == "Floor Shade ") return static_cast<char>(std::toupper(floor));
    return '?';
  }

  static char FloorOf(BlockCellPresentationEmpty& chequer) {
    const Color color = chequer.references().image->color;
    if (color == chequer.config().evenColor) return 'e';
    return color == chequer.config().oddColor ? 'o' : '?';
  }
};

TEST_F(BoardPictureTest, EachCellIsDrawnAsItsStateAndRedrawnWhenItChanges) {
  Play({"AB.", "CC.", "..."});
  EXPECT_THAT(Picture(), ElementsAre("eo.", "oe.", "..."));

  player.DragTo(A, {0, 0});
  player.Grab(B);
  player.HoldOver({1, 0});
  EXPECT_THAT(Picture(), ElementsAre("E*.", "oe.", "..."));

  player.HoldOverTray();
  player.Release();
  player.TakeBack(A);
  EXPECT_THAT(Picture(), ElementsAre("eo.", "oe.", "..."));
}

}  // namespace
}  // namespace com::Vantrel
