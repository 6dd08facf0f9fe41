/*
 * Tests the hint, which picks a box, flies its picture to a slot and seals the box there for one
 * move. Boards are drawn as letter rows, where A is piece 0 and B is piece 1; an underscore in a
 * result is a free cell and a dot is no cell. Most tests arrange a board with Put, which costs no
 * move, force the hint onto one box, step past the flight and compare board, tray and moves. The
 * last fixture repeats this on every shipped board.
 */
#include <set>

#include "BoardSetUp.h"
#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "analytics/AmplitudeManager.h"
#include "engine/canvas/Image.h"
#include "engine/input/InputRouter.h"
#include "engine/system/Random.h"
#include "level/BlockGridPlayer.h"
#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/hints/HintPlaceable.h"
#include "puzzle/input/Draggable.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Videos.h"
#include "ui/visuals/AnimatedImage.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Rows = std::vector<std::string>;

// Time to step so that a hinted box has landed. Tests where something else may happen after the
// landing step twice this long.
constexpr float kFlightSeconds = 0.55f;

class HintTest : public GameTest {
 protected:
  void Start(Rows rows, int moves = 10) {
    Launch({.editContent = WithBoard({.rows = std::move(rows), .moves = moves})});
    Player::WaitUntilReady();
  }

  static HintPlaceable& Hints() { return Find<HintPlaceable>(); }
  static int MovesLeft() { return Find<LevelMovesCounter>().GetMovesLeft(); }

  /// Leaves the hint no other choice.
  static void HintFor(int piece) {
    // Marks the other tray pieces as placed while the hint chooses, then puts them back. The
    // flight is still under way on return, so callers must step time before they look at the
    // board.
    std::vector<int> others = Player::PiecesInTray();
    std::erase(others, piece);
    for (const int other : others) Tray().SetBlockPlaced(other);
    Hints().PlaceRandomBox();
    for (const int other : others) Tray().SetBlockPlacedBack(other);
  }

  // Counts the images whose animation is running, not the images that exist, so an idle one does
  // not add to the number.
  static int PicturesInTheAir() {
    const auto images = engine::SceneRoot().FindAllBelow<AnimatedImage>();
    return static_cast<int>(
        std::ranges::count_if(images, [](auto* image) { return image->references().animVisuals->IsRunning(); }));
  }
};

TEST_F(HintTest, SealsTheBoxOnASlotOfItsOwnShapeAndSendsBackWhatLayThere) {
  struct Case {
    const char* name;
    Rows rows;
    std::map<char, Vec2i> placed;
    Rows after;
    int recordedSlot = kNoGroup;  ///< by the rules engine, when the search asked it for room
  };
  // The cases run from the best slot to the worst. In the second, A, B and C share a shape: row 0
  // is held by B, row 1 partly by D, so A takes C's open row 2. In the last, cells (2,1) and (3,1)
  // are free and wide enough for A, but they belong to D and E, so A goes to its own slot and
  // sends F and B back.
  const Case cases[] = {
      {"its own slot", {"AAB", "CCB"}, {{'B', {0, 0}}}, {"AA_", "___"}},
      {"an open slot before a partly open one",
       {"AA.", "BBD", "CC."},
       {{'B', {0, 0}}, {'D', {0, 1}}},
       {"BB.", "D__", "AA."}},
      {"a partly open slot", {"AAB", "CCD"}, {{'C', {0, 0}}, {'B', {0, 1}}}, {"CC_", "AA_"}, 2},
      {"a slot held by other kinds", {"AAB", "CDE"}, {{'B', {0, 0}}, {'C', {1, 0}}}, {"AA_", "___"}, 0},
      {"never an open slot of another orientation",
       {"AABBE", "ACDB."},
       {{'C', {0, 0}}, {'D', {1, 0}}, {'E', {0, 1}}},
       {"AA___", "A___."},
       0},
      {"a slot held by its own kind, turned",
       {"DAAE.", "FA.G.", "BB.CC", ".B..C"},
       {{'B', {0, 0}}, {'C', {2, 0}}},
       {"_AA_.", "_A._.", "__.__", "._.._"}},
      {"never between two slots",
       {"AABBF.", "CCDEG."},
       {{'F', {0, 0}}, {'B', {1, 0}}, {'G', {3, 0}}, {'C', {0, 1}}},
       {"AA_G_.", "CC___."},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.rows);
    for (const auto& [letter, cell] : c.placed) ASSERT_TRUE(Put(letter - 'A', cell));
    HintFor(0);
    // Stays at kNoGroup where the hint found a slot without asking the rules for room. In the
    // third case it is 2, since A takes the slot of piece C.
    EXPECT_EQ(Rules().GetID(), c.recordedSlot);
    // The move is charged on landing, not when the hint is asked for: 10 here, 9 after the flight.
    EXPECT_EQ(MovesLeft(), 10);
    StepSeconds(kFlightSeconds);

    EXPECT_EQ(Player::Board(), c.after);
    EXPECT_EQ(MovesLeft(), 9);
    for (const auto& [position, cell] : Rules().state().gridData) {
      if (cell.IsOccupied()) {
        // The hinted box is piece 0, so its cells must be sealed and those of the boxes left
        // around it must not be.
        EXPECT_EQ(cell.isSealed, cell.groupId() == 0) << fmt::format("{}", position);
      }
    }
  }
}

TEST_F(HintTest, ABoxWhoseCellsAreTakenInFlightReturnsForFree) {
  Start({"AAB", "CCB"});
  HintFor(0);
  // Box 1 covers (0,0) and (0,1) while box 0 is still flying to (0,0) and (1,0). The hinted box
  // gives way, goes back to the tray and costs nothing.
  ASSERT_TRUE(Put(1, {0, 0}));
  StepSeconds(2 * kFlightSeconds);

  EXPECT_THAT(Player::Board(), ElementsAre("B__", "B__"));
  EXPECT_THAT(Player::PiecesInTray(), UnorderedElementsAre(0, 2));
  EXPECT_EQ(MovesLeft(), 10);
}

TEST_F(HintTest, DoesNotLandOnceTheGameIsOver) {
  Start({"AAB", "CCB"}, 1);
  HintFor(0);
  // Spends the one move this board was started with, which ends the game while the picture is in
  // the air.
  Find<LevelMovesCounter>().ConsumeMove();
  StepSeconds(kFlightSeconds);

  EXPECT_THAT(Player::Board(), ElementsAre("___", "___"));
  EXPECT_EQ(PicturesInTheAir(), 0);
}

TEST_F(HintTest, DoesNotLandOnABoardThatWasSetUpAgain) {
  Start({"AAB", "CCB"});
  ASSERT_TRUE(Put(1, {0, 0}));
  HintFor(0);
  // One box is hinted yet two pictures run, because box 1 lies on the slot of box 0 and has to
  // leave it.
  EXPECT_EQ(PicturesInTheAir(), 2);
  Find<BlockGridPlayer>().RetryLevel();
  EXPECT_EQ(PicturesInTheAir(), 0);
  // Steps past the moment of landing, to show that the retry cancelled the landing itself and not
  // just its picture.
  StepSeconds(kFlightSeconds);

  EXPECT_THAT(Player::Board(), ElementsAre("___", "___"));
  EXPECT_THAT(Tray().state().currentPlaceables, ElementsAre(0, 1, 2));
  EXPECT_EQ(MovesLeft(), 10);
}

TEST_F(HintTest, IsReportedButPlacesNothingBeforeTheBoardHasArrived) {
  Launch({.editContent = WithBoard({.rows = {"AAB", "CCB"}})});
  // Stops in the short span where the grid has its cells but the boxes cannot be hinted yet.
  ASSERT_TRUE(StepUntil([] { return !Rules().state().gridData.empty(); }));
  // Empties the recorded calls, so that the first one read below comes from the hint.
  services().missionAnalytics.TakeCalls();
  Hints().PlaceRandomBox();

  EXPECT_EQ(services().missionAnalytics.calls().at(0).mission, Mission(false, "main", "main_1", "1", 1));
  EXPECT_EQ(AmplitudeManager::Instance()->cachedEvents().back().EventName, "powerup_used");
  EXPECT_EQ(log.Count("[HintSystem] No unplaced blocks available for hint."), 1);
  // Once the boxes have arrived the board is still empty, so the early request was dropped rather
  // than kept for later.
  Player::WaitUntilReady();
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___"));
}

TEST_F(HintTest, TakesTheBoxOutOfThePlayersHand) {
  Start({"AAB", "CCB"});
  Player player;
  player.Grab(0);
  player.HoldOver({0, 0});
  HintFor(0);
  EXPECT_FALSE(Draggable::IsAnyDragging());
  // Letting go after the hint took the box must not drop it as well: one move is spent, not two.
  player.Release();
  StepSeconds(kFlightSeconds);

  EXPECT_THAT(Player::Board(), ElementsAre("AA_", "___"));
  EXPECT_EQ(MovesLeft(), 9);
}

TEST_F(HintTest, ABoxThatItsOwnVideoKnockedOutOfTheHandIsPlacedOnce) {
  Start({"AAB", "CCB"});
  // The others are not put back as HintFor does, so box 0 is the one choice when the video ends
  // and the tray is empty afterwards.
  for (const int other : {1, 2}) Tray().SetBlockPlaced(other);
  Player player;
  player.Grab(0);
  // The box is held over row 1, where it would also fit. Finding it in row 0 alone, with nine
  // moves left, shows that the hint placed it and the interrupted drag did not.
  player.HoldOver({0, 1});
  ASSERT_TRUE(RewardedVideoManager::Instance()->ShowRewardedVideo(PLACEMENTS::HINT));
  WatchVideo();
  StepSeconds(2 * kFlightSeconds);
  EXPECT_THAT(Player::Board(), ElementsAre("AA_", "___"));
  EXPECT_THAT(Player::PiecesInTray(), IsEmpty());
  EXPECT_EQ(MovesLeft(), 9);
}

// One finger taps a placed box while another asks for the hint's video, in one frame: the video stops the board, and
// the tap must not be left half done under it, its box neither on the board nor in the tray.
TEST_F(HintTest, ABoxTappedAsItsVideoBeginsIsLiftedWhole) {
  Start({"AAB", "CCB"});
  Player(1).DragTo(0, {0, 1});
  engine::InputRouter& input = game().runtime().input();
  const Vec2 hint = CenterOf(FindObject("HintButton"));
  // Box 0 covers (0,1) and (1,1), so this finger lands on its second cell.
  input.Press(1, Player::CellCenter({1, 1}));
  input.Press(2, hint);
  input.Release(2, hint);
  Step();
  ASSERT_TRUE(IsVideoPlaying());
  EXPECT_THAT(Player::Board(), ElementsAre("___", "___"));
  // The lifted box rejoins the tray at the end, behind 1 and 2, and counts as dragged while the
  // video plays.
  EXPECT_THAT(Player::PiecesInTray(), ElementsAre(1, 2, 0));
  EXPECT_TRUE(Tray().GetHolder(0).draggable().state().isDragging);

  WatchVideo();
  StepSeconds(2 * kFlightSeconds);
  EXPECT_FALSE(Draggable::IsAnyDragging());
  const std::vector<int> tray = Player::PiecesInTray();
  // A set, so a box counts once however many cells it covers. The hint may pick any box, hence the
  // check that each is in exactly one place instead of a fixed board.
  std::set<char> onBoard;
  for (const std::string& row : Player::Board()) onBoard.insert(row.begin(), row.end());
  onBoard.erase('_');
  for (const int piece : {0, 1, 2}) {
    EXPECT_EQ(std::ranges::count(tray, piece) + onBoard.count(static_cast<char>('A' + piece)), 1) << piece;
  }
}

TEST_F(HintTest, ThePictureArrivesExactlyWhereTheBoxThenLies) {
  for (const Rows& rows : {Rows{".AB", "AAA"}, Rows{"....AB", "...AAA"}, Rows{"......AB", ".....AAA"}}) {
    Start(rows);
    HintFor(0);
    const engine::Image& picture = *Find<AnimatedImage>().references().animVisuals;
    // Corners are stored before each step, so what remains is the last frame in which the picture
    // was still moving. The tolerance of 4 allows for the rest of the way.
    std::array<Vec2, 4> lastSeen{};
    for (; picture.IsRunning(); Step()) lastSeen = picture.transform().WorldCorners();

    const Vec2i size(rows[0].size(), 2);
    // The box is three cells wide and ends at the right edge, so its lowest left cell is in column
    // 0, 3 or 5 for widths 3, 6 and 8.
    const Vec2 bottomLeft = Player::CellCenter({size.x - 3, 1});
    const float cell = Player::CellCenter({1, 0}).x - Player::CellCenter({0, 0}).x;
    // From the centre of a cell it is half a cell to its edge, plus 20 of the picture's 160 units
    // per cell as padding: 0.625 of a cell in both directions.
    const Vec2 expected = bottomLeft - cell * (0.5f + 20.0f / 160);
    EXPECT_LT(glm::distance(lastSeen[0], expected), 4) << rows[0];
  }
}

TEST_F(HintTest, AChosenBoxCanBeHinted) {
  // Three entry points that take a piece must behave alike, so each runs through the same story on
  // a fresh board.
  for (const auto hint : {&HintPlaceable::OnHintButtonTapped, &HintPlaceable::OnHintButtonTappedUnOptimized,
                          &HintPlaceable::OnButtonTapped}) {
    Start({"AAB", "CDE"});
    ASSERT_TRUE(Put(1, {0, 0}) && Put(2, {1, 0}));
    (Hints().*hint)(1);
    // Box 1 is on the board already, so hinting it starts no flight and costs no move. The two
    // later hints bring 10 moves down to 8.
    EXPECT_EQ(PicturesInTheAir(), 0);
    (Hints().*hint)(0);
    StepSeconds(kFlightSeconds);
    EXPECT_THAT(Player::Board(), ElementsAre("AA_", "___"));
    EXPECT_THAT(Tray().state().currentPlaceables, UnorderedElementsAre(1, 2, 3, 4));

    (Hints().*hint)(1);
    StepSeconds(kFlightSeconds);
    EXPECT_THAT(Player::Board(), ElementsAre("AAB", "___"));
    EXPECT_THAT(Tray().state().currentPlaceables, UnorderedElementsAre(2, 3, 4));
    EXPECT_EQ(MovesLeft(), 8);
  }
}

class HintsOnShippedBoardsTest : public HintTest {
 protected:
  // Clears both hazards on every board, since either could hold up or undo the hints that are
  // being counted.
  static void WithoutHazards(Content& content, const Assets&) {
    for (const auto& group : content.catalogue->levels) {
      for (const auto& board : group.subLevels) board->hasManHole = board->hasEarthquake = false;
    }
  }

  static int PieceCount() { return static_cast<int>(Tray().state().placeableHolders.size()); }

  /// All but one, so that the board cannot be full by chance.
  static void ScatterBoxes() {
    constexpr int kTries = 20;
    const Vec2i size = Rules().state().initialGridData->size;
    for (int piece = 1; piece < PieceCount(); ++piece) {
      for (int i = 0; i < kTries; ++i) {
        // Stops at the first random cell that fits. A piece that fits nowhere in its tries just
        // stays in the tray.
        if (Put(piece, {engine::Random().Int(0, size.x), engine::Random().Int(0, size.y)})) break;
      }
    }
  }

  static void ExpectEachBoxOnceAndEachSealedOneOnOneSlot() {
    std::set<int> onBoard;
    std::map<int, int> slotOfSealed;
    for (const auto& [position, cell] : Rules().state().gridData) {
      if (!cell.IsOccupied()) continue;
      onBoard.insert(cell.groupId());
      if (!cell.isSealed) continue;
      // emplace keeps the slot stored by the box's first cell, so each later cell is compared with
      // that one. A sealed box lying across two slots fails here.
      ASSERT_EQ(slotOfSealed.emplace(cell.groupId(), cell.solutiongroupID()).first->second, cell.solutiongroupID());
    }
    std::vector<int> everywhere = Tray().state().currentPlaceables;
    everywhere.insert(everywhere.end(), onBoard.begin(), onBoard.end());
    // Tray and board together must be a reordering of all piece numbers, which catches both a lost
    // box and one that is in two places.
    ASSERT_TRUE(std::ranges::is_permutation(everywhere, std::views::iota(0, PieceCount())));
  }

  /// Each hint seals one more box, so as many hints as boxes are enough.
  static void ExpectHintsToFillTheBoard() {
    // One move more than there are hints, so the game cannot end because the moves ran out.
    Find<LevelMovesCounter>().config().moves = PieceCount() + 1;
    for (int hint = 0; hint < PieceCount() && !GamePlayManager::Instance()->isGameOver; ++hint) {
      Hints().PlaceRandomBox();
      // Six frames of 0.1 s make 0.6 s, enough for the 0.55 s flight to land before the board is
      // checked.
      for (int frame = 0; frame < 6; ++frame) engine::Runtime::Current().Step(0.1f);
      ASSERT_NO_FATAL_FAILURE(ExpectEachBoxOnceAndEachSealedOneOnOneSlot());
    }
    EXPECT_THAT(Tray().state().currentPlaceables, IsEmpty());
  }
};

TEST_F(HintsOnShippedBoardsTest, HintsAloneFillEveryBoardFromAnyStart) {
  Launch();
  const AllGridLevelsDataRef catalogue = game().content().catalogue;
  for (int main = 0; main < std::ssize(catalogue->levels); ++main) {
    for (int sub = 0; sub < catalogue->levels[main].GetSubLevelsCount(); ++sub) {
      for (const bool isScattered : {false, true}) {
        SCOPED_TRACE(fmt::format("level {}, board {}, scattered: {}", main + 1, sub + 1, isScattered));
        // Relaunches for each run, so no boxes carry over. The saved position counts from 0 while
        // the trace counts from 1: main 0, sub 2 reads as level 1, board 3.
        Launch({.saved = SavedAt(main, sub), .editContent = WithoutHazards});
        Player::WaitUntilReady();
        if (isScattered) ScatterBoxes();
        ExpectHintsToFillTheBoard();
      }
    }
  }
}

}  // namespace
}  // namespace com::Vantrel
