/*
 * Plays lid sets in the running game: lids are dragged onto manholes, and the board is sent for
 * once the last hole is closed. The fixture launches a named set, records where the tutorial hand
 * points and waits for the lids to appear. Tests then drag lids by their position on screen and
 * check holes, messages, saved tutorial flags and the board. A last test feeds broken layouts to
 * the reader.
 */
#include "core/bus/GlobalMessageSystem.h"
#include "level/BlockGridPlayer.h"
#include "level/LevelMessages.h"
#include "mechanics/manholes/ManHole.h"
#include "mechanics/manholes/ManHoleLid.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "powerups/tutorial/FTUEHandMessages.h"
#include "scene/mechanics/LidSetLayout.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;

constexpr char kPlainKey[] = "is_tutorial_played_for_non_colored_manhole";
constexpr char kColoredKey[] = "is_tutorial_played_for_colored_manhole";

class ManHoleTest : public GameTest {
 protected:
  void Start(const std::string& lidSet, engine::KeyValueStore::Values saved = {}) {
    Launch({.saved = std::move(saved), .editContent = WithBoard({.rows = {"AAB", "CDB", "CDE"}, .lidSet = lidSet})});
    // A test may start several games, so the targets of the previous one are dropped and the new
    // game's bus is subscribed to.
    handTargets.clear();
    Bus().Subscribe<FTUEHandFxMoveShowMessage>(Bus(),
                                               [this](auto& shown) { handTargets.push_back(shown.targetPosition); });
    // Waits for the lids rather than for a ready board, which would not come while a hole is open.
    ASSERT_TRUE(StepUntil([] { return engine::SceneRoot().FindBelow<ManHoleLidDragManager>() != nullptr; }));
    StepSeconds(1.5f);
  }

  static ManHoleLidDragManager::References& Set() { return Find<ManHoleLidDragManager>().references(); }
  static ManHole& Hole(int index) { return *Set().manholes.at(index); }
  static ManHoleLid& Lid(int index) { return *Set().manholeLids.at(index); }
  static Vec2 At(const Component& disc) { return disc.transform().position(); }
  static void DragLid(int index, Vec2 to) { Drag(At(Lid(index)), to); }
  static bool IsNear(Vec2 x, Vec2 y) { return glm::distance(x, y) < 0.01f; }

  std::vector<Vec2> handTargets;
};

TEST_F(ManHoleTest, TheTruckWaitsUntilTheLastHoleIsClosed) {
  Start("two_holes");
  // Let go well off the centre, yet the lid snaps exactly onto the hole. Lid 0 also goes to hole
  // 1, so plain lids are not tied to the hole with their own number.
  DragLid(0, At(Hole(1)) + Vec2(90, -90));
  EXPECT_TRUE(IsNear(At(Lid(0)), At(Hole(1))));
  StepSeconds(0.35f);
  EXPECT_TRUE(Lid(0).references().manhole_lid_green->IsActive());
  EXPECT_FALSE(Hole(1).references().icon_hazard->IsActive());
  EXPECT_EQ(std::ranges::count(feedback.sounds, "man_hole_placed"), 1);
  // One of two holes is still open, so four seconds pass without a board; the same wait succeeds
  // after the second lid.
  EXPECT_FALSE(StepUntil(Player::IsBoardReady, 4));

  DragLid(1, At(Hole(0)));
  EXPECT_TRUE(StepUntil(Player::IsBoardReady, 4));
}

TEST_F(ManHoleTest, TheLastLidSendsForTheBoardBeforeItIsAnnouncedAsPlaced) {
  Start("two_holes");
  std::vector<std::string> heard;
  Bus().Subscribe<ResetLevelMessage>(Bus(), [&](auto&) { heard.emplace_back("board sent for"); });
  Find<ManHoleLidDragManager>().events().onLidPlaced.Subscribe(Bus(), [&] { heard.emplace_back("lid placed"); });
  DragLid(0, At(Hole(1)));
  DragLid(1, At(Hole(0)));
  // The first lid is simply announced. For the last one the request for the board comes first, so
  // whoever hears that it was placed can count on the board having been sent for.
  EXPECT_THAT(heard, testing::ElementsAre("lid placed", "board sent for", "lid placed"));
}

TEST_F(ManHoleTest, ARetryDoesNotAskForTheLidsAgain) {
  Start("first_hole");
  DragLid(0, At(Hole(0)));
  Player::WaitUntilReady();
  Player().DragToSolution(0);
  Find<BlockGridPlayer>().RetryLevel();
  EXPECT_TRUE(StepUntil(Player::IsBoardReady, 1));
  EXPECT_THAT(Player::PiecesInTray(), testing::Contains(0));
  // The set from before is still the one in the scene; the retry made no second one.
  EXPECT_THAT(engine::SceneRoot().FindAllBelow<ManHoleLidDragManager>(), testing::SizeIs(1));
}

TEST_F(ManHoleTest, AFittedLidStays) {
  Start("two_holes");
  DragLid(0, At(Hole(0)));
  // A fitted lid no longer answers to a drag, so hole 1 stays open.
  DragLid(0, At(Hole(1)));

  EXPECT_TRUE(IsNear(At(Lid(0)), At(Hole(0))));
  EXPECT_FALSE(Hole(1).IsClosed());
}

TEST_F(ManHoleTest, AMissedLidStaysWhereItWasDroppedWithinThePlayArea) {
  Start("first_colours");
  // Lid 0 fits hole 1, not hole 0. Even 20 from the wrong hole's centre it is not pulled in and
  // stays where it was dropped.
  const Vec2 wrongHole = At(Hole(0)) + Vec2(20, 0);
  DragLid(0, wrongHole);
  EXPECT_TRUE(IsNear(At(Lid(0)), wrongHole));

  const Vec2 grip(50, 0);
  // Gripped 50 right of its centre and released 105 right of the hole that it fits, the lid
  // misses, whereas an offset of (90, -90) still counts in the two-hole test.
  Drag(At(Lid(0)) + grip, At(Hole(1)) + Vec2(105, 0));
  EXPECT_FALSE(Hole(0).IsClosed() || Hole(1).IsClosed());

  DragLid(0, {5, 5});
  // The drop in the screen's corner is pulled back until the lid's centre is 100 inside the play
  // area on both axes.
  EXPECT_TRUE(IsNear(At(Lid(0)), engine::kScreenSize / 2.0f + LidSetLayout::kPlayArea.min + 100.0f));
}

TEST_F(ManHoleTest, AColouredLidIsRefusedWhileAnotherCoversItsHole) {
  Start("in_the_way");
  DragLid(1, At(Hole(0)));
  EXPECT_FALSE(Hole(0).IsClosed());
  EXPECT_EQ(log.Count("Cannot place lid. Another lid is covering the manhole."), 1);

  // Moves the lid in the way aside by exactly its own width. Lids that would merely touch do not
  // block each other, so the same drop now succeeds.
  Lid(0).transform().SetPosition(Vec3(At(Hole(0)) + Vec2(LidSetLayout::kSize.x, 0), 0));
  DragLid(1, At(Hole(0)) + Vec2(10, 0));
  EXPECT_TRUE(Hole(0).IsClosed());
}

// Each kind of lid has its own saved flag, and the store outlives the relaunches. After the plain
// lid the coloured set still shows the hand; on the third start the plain set no longer does.
TEST_F(ManHoleTest, TheHandShowsUntilBothKindsOfLidHaveBeenPlaced) {
  Start("first_hole");
  EXPECT_THAT(handTargets, testing::ElementsAre(At(Hole(0))));
  DragLid(0, At(Hole(0)));
  EXPECT_EQ(store.GetInt(kPlainKey), 1);
  EXPECT_EQ(store.GetInt(kColoredKey), 0);

  Start("first_colours");
  EXPECT_THAT(handTargets, testing::ElementsAre(At(Hole(1))));
  DragLid(0, At(Hole(1)));

  Start("first_hole");
  EXPECT_THAT(handTargets, testing::IsEmpty());
}

TEST_F(ManHoleTest, ASetThatCannotBePlayedIsRefused) {
  Launch();
  const std::string hole = R"({"color": "plain", "position": [0, 300]})";
  const std::string lid = R"({"color": "plain", "position": [0, 0]})";
  const std::array<std::string, 3> cases[] = {
      {"", lid, "needs at least one hole"},
      {hole, "", "has too few lids"},
      {hole + "," + hole, lid + "," + lid, "overlaps another hole"},
      {hole, R"({"color": "pink", "position": [0, 0]})", "no picture manholes/lid_pink"},
      {hole, R"({"color": "red", "position": [0, 0]})", "exactly the holes it fits"},
      {hole, R"({"color": "plain", "position": [350, 0]})", "outside the play area"},
      {hole, R"({"color": "plain", "position": [0, 0], "pointsAt": 1})", "not a hole that this lid fits"},
  };
  for (const auto& [holes, lids, reason] : cases) {
    const auto text = fmt::format(R"({{"manholes": [{}], "manholeLids": [{}]}})", holes, lids);
    // Parsing and reading are wrapped in a callable because the matcher has to make the call
    // itself to catch the error and compare its message.
    const auto read = [&] { ReadLidSetLayout(AssetNode::Parse(text, "set.json", game().assets()), game().assets()); };
    EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace com::Vantrel
