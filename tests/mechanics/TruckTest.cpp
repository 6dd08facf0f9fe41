#include "BoardSetUp.h"
#include "engine/animation/AnimationStates.h"
#include "mechanics/trucks/Truck.h"
#include "mechanics/trucks/TruckSetup.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;

class TruckTest : public GameTest {
 protected:
  static std::vector<std::string> TrucksShown() {
    std::vector<std::string> names;
    for (const Truck* truck : engine::SceneRoot().FindAllBelow<Truck>()) {
      if (truck->object().isActiveSelf()) names.push_back(truck->object().name());
    }
    return names;
  }

  /// The last shipped board of each width that has no lids.
  std::map<int, engine::KeyValueStore::Values> PositionsByWidth() const {
    std::map<int, engine::KeyValueStore::Values> positions;
    const auto& levels = game().content().catalogue->levels;
    for (int main = 0; main < std::ssize(levels); ++main) {
      for (int sub = 0; const auto& board : levels[main].subLevels) {
        if (!board->hasManHole) positions[board->size.x] = SavedAt(main, sub);
        ++sub;
      }
    }
    return positions;
  }

  static void LoadBoxes(std::size_t count) {
    const std::vector<int> pieces = Player::PiecesInTray();
    for (const int piece : std::span(pieces).first(count)) ASSERT_TRUE(PutOnItsSlot(piece));
    StepSeconds(0.5f);
  }
};

TEST_F(TruckTest, TheWidthChoosesTheTruck) {
  Launch();
  const std::pair<int, const char*> cases[] = {{3, "truck_3x3"}, {4, "truck_6x7"}, {5, "truck_5x5"}, {6, "truck_6x7"},
                                               {7, "truck_6x7"}, {8, "truck_8x9"}, {20, "truck_8x9"}};
  for (const auto& [width, truck] : cases) {
    Find<TruckSetup>().SetTruckForTheLevel(width);
    EXPECT_THAT(TrucksShown(), ElementsAre(truck)) << width;
  }
}

TEST_F(TruckTest, TheEngineRunsOnTheWayInAndOnceTheBedIsFull) {
  Launch({.editContent = WithBoard({.rows = {"AAB", "CDB", "CDE"}})});
  auto& truck = FindObject("truck_3x3").Get<Truck>().references();
  const auto isSmoking = [&] { return truck.arrivalVFX->IsActive(); };
  ASSERT_TRUE(StepUntil(isSmoking));
  EXPECT_EQ(truck.animator->stateName(), "Ignition");
  StepSeconds(1.6f);
  SaveScreen("truck_arriving");
  Player::WaitUntilReady();
  EXPECT_FALSE(isSmoking());

  Player().Solve();
  StepSeconds(1.3f);
  SaveScreen("truck_leaving");
  EXPECT_TRUE(isSmoking());
  EXPECT_EQ(truck.animator->stateName(), "Ignition");
  EXPECT_EQ(std::ranges::count(feedback.sounds, "truck_departed"), 2);
}

TEST_F(TruckTest, EveryBoardWidthLiesWithinItsTruck) {
  Launch();
  for (const auto& [width, saved] : PositionsByWidth()) {
    Launch({.saved = saved});
    Player::WaitUntilReady();
    StepSeconds(0.5f);
    SaveScreen(fmt::format("truck_{}_empty", width));
    LoadBoxes(Player::PiecesInTray().size() / 2);
    SaveScreen(fmt::format("truck_{}_half", width));
    LoadBoxes(Player::PiecesInTray().size());
    SaveScreen(fmt::format("truck_{}_full", width));

    const Transform& body = FindObject("trucks/" + TrucksShown().at(0)).transform();
    for (const Vec2 corner : FindObject("Board").transform().WorldCorners())
      EXPECT_TRUE(body.Contains(corner)) << width;
  }
}

}  // namespace
}  // namespace com::Vantrel
