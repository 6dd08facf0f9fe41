// The trucks, lids and quakes as a player meets them, pictured in build/screens/.

#include "level/LevelPosition.h"
#include "mechanics/EarthQuake.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "mechanics/trucks/Truck.h"
#include "support/Driver.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;

// Starts the game on a shipped board picked by its traits, then loads, closes or waits as the test
// needs and saves pictures on the way.
class ShippedBoards : public GameTest {
 protected:
  /// Launches on the first board of the catalogue, after so many others, that passes the test.
  void LaunchAt(const std::function<bool(const BlocksGridData&)>& matches, int skipped = 0) {
    // The first launch is there to read the catalogue; the second starts on the place stored in
    // between.
    Launch();
    const AllGridLevelsData& catalogue = *game().content().catalogue;
    LevelPosition at;
    // The count goes down only on boards that match, since || looks at its right side only then.
    // With skipped = 2, two matches are passed over and the third is taken.
    while (!matches(*catalogue.levels.at(at.mainLevel).subLevels[at.subLevel]) || skipped-- > 0)
      at = at.Next(catalogue);
    at.Store();
    Relaunch();
  }

  static void LoadBoxes(std::size_t count) {
    // The ids are taken before the first drag, as each box loaded leaves the tray. The count must
    // not exceed the number of boxes there.
    const std::vector<int> pieces = Player::PiecesInTray();
    for (const int piece : std::span(pieces).first(count)) Player().DragToSolution(piece);
    StepSeconds(0.3f);
  }

  static const Transform& TruckBody() {
    const auto trucks = engine::SceneRoot().FindAllBelow<Truck>();
    // A truck must be running when this is called, for the search's result is used as it is.
    const Truck& shown = **std::ranges::find_if(trucks, &Truck::IsRunning);
    return FindObject("trucks/" + shown.object().name()).transform();
  }
};

TEST_F(ShippedBoards, EveryBoardWidthLiesWithinItsTruck) {
  for (const int width : {3, 5, 6, 7, 8}) {
    // Boards with quakes are left out, since a quake would throw boxes off between the pictures.
    LaunchAt([width](const BlocksGridData& board) { return board.size.x == width && !board.hasEarthquake; }, 2);
    Driver::ReachBoard();
    for (const Vec2 corner : FindObject("Board").transform().WorldCorners()) {
      EXPECT_TRUE(TruckBody().Contains(corner)) << width;
    }
    SaveScreen(fmt::format("truck_{}_empty", width));
    LoadBoxes(Player::PiecesInTray().size() / 2);
    SaveScreen(fmt::format("truck_{}_half", width));
    // The tray is counted anew, so this loads all that is left: of five boxes, two went on for the
    // half and three go on now.
    LoadBoxes(Player::PiecesInTray().size());
    SaveScreen(fmt::format("truck_{}_full", width));
  }
}

TEST_F(ShippedBoards, TheLidsSayWhatToDoUntilTheLastHoleIsClosed) {
  struct Case {
    std::string name;
    int earlierLidBoards;
    bool isColored;
  };
  for (const auto& [name, earlierLidBoards, isColored] :
       {Case{"lids_plain", 0, false}, Case{"lids_coloured", 7, true}}) {
    LaunchAt([](const BlocksGridData& board) { return board.hasManHole; }, earlierLidBoards);
    ASSERT_TRUE(StepUntil(Driver::AreLidsWaiting));
    StepSeconds(1);
    // The reference is kept over the closing of the holes, as the instruction is hidden by
    // shrinking its scale from 1 to 0.
    const Transform& instruction = FindObject("LidInstruction").transform();
    EXPECT_EQ(Find<ManHoleLidDragManager>().config().isColoredManhole, isColored);
    EXPECT_EQ(instruction.localScale().x, 1);
    SaveScreen(name);

    Driver::CloseManHoles();
    StepSeconds(0.4f);
    EXPECT_EQ(instruction.localScale().x, 0);
    SaveScreen(name + "_closed");
  }
}

TEST_F(ShippedBoards, AQuakeThrowsABoxBack) {
  LaunchAt([](const BlocksGridData& board) { return board.hasEarthquake; });
  Driver::ReachBoard();
  LoadBoxes(3);
  // Counted after the loading, so that the one box more at the end is the box thrown back.
  const std::size_t inTray = Player::PiecesInTray().size();

  ASSERT_TRUE(StepUntil([] { return Find<EarthQuake>().references().earthquakeVisuals->IsActive(); }));
  StepSeconds(0.4f);
  SaveScreen("quake");
  // This log line marks the start of the throw, which comes some time after the quake's visuals
  // appear.
  ASSERT_TRUE(StepUntil([this] { return log.Count("TWEENING") > 0; }));
  StepSeconds(0.15f);
  SaveScreen("quake_throwing");
  StepSeconds(0.5f);
  EXPECT_EQ(Player::PiecesInTray().size(), inTray + 1);
}

}  // namespace
}  // namespace com::Vantrel
