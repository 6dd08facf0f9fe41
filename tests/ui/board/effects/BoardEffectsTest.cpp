/*
 * Checks the effects over the board when lines are highlighted or cleared: the overlay, the
 * strips, the praise banner and the items that fly to the deposit. The fixture launches a real
 * level, but most tests call the effects hub directly with lines built by Row and Column, so no
 * move has to be played to clear anything. A clear passes through the hub to both the strips and
 * the deposit. Timing is measured by stepping frames until a condition holds, hence the tolerance
 * of about two frames. Tests that need other delays change the live config before they trigger the
 * effect.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Time.h"
#include "engine/tween/Tweens.h"
#include "puzzle/grid/BlockCell.h"
#include "puzzle/model/BlockDataLine.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/board/cells/BlockCellPresentation.h"
#include "ui/board/effects/BlockGridItemDepositFx.h"
#include "ui/board/effects/BlockGridLineClearFx.h"
#include "ui/board/effects/BlockGridLineFxObject.h"
#include "ui/board/effects/BlockGridPresentationFX.h"
#include "ui/board/effects/TextFeedbacks.h"

namespace com::Vantrel {
namespace {

using support::Player;
using support::StepSeconds;
using support::StepUntil;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Has to match the rows given to Launch below, 7 rows of 6 cells, because Row and Column build
// full lines from it.
constexpr Vec2i kBoardSize{6, 7};
// Times are found in whole frames, so they may be off by a frame at either end; the extra tenth
// absorbs rounding.
constexpr float kTwoFrames = 2.1f * support::kFrameSeconds;

class BoardEffectsTest : public support::GameTest {
 protected:
  BoardEffectsTest() {
    Launch({.saved = {{"current_Sub_level", 1}, {"current_level", 1}},
            .editContent =
                support::WithBoard({.rows = {"......", "......", ".AAA..", ".BBB..", "..CCC.", "......", "......"}})});
    Player::WaitUntilReady();
    // Filled in only after the launch, because the sprite comes from the library of the running
    // game. The cells copy the pointer, so all items share this one profile.
    _itemProfile->itemProfile = std::make_shared<const BlockItemProfile>(
        BlockItemProfile{{}, engine::Runtime::Current().host().sprites.Find("items/cone"), {}, {}, {}, {}, {}});
  }

  static BlockGridPresentationFX& hub() { return Find<BlockGridPresentationFX>(); }
  static BlocksGridLayout& overlay() { return *hub().references().blocksGridLayoutLineHighlight; }
  static BlockGridLineClearFx& strips() { return Find<BlockGridLineClearFx>(); }
  static BlockGridLineFxObject& Strip(int index) {
    // `at` makes the test fail with an exception when fewer strips are playing than it expects.
    return strips().state().activeFxObjects.at(index)->object().Get<BlockGridLineFxObject>();
  }
  static BlockGridItemDepositFx& deposit() { return Find<BlockGridItemDepositFx>(); }
  static engine::Image& banner() { return *Find<TextFeedbacks>().references().feedBackImage; }

  /// Full lines, with items at the given positions along them.
  BlockDataLine Row(int y, const std::set<int>& items = {}) const {
    return {Cells({0, y}, {1, 0}, kBoardSize.x, items), Orientation::Horizontal};
  }
  BlockDataLine Column(int x, const std::set<int>& items = {}) const {
    return {Cells({x, 0}, {0, 1}, kBoardSize.y, items), Orientation::Vertical};
  }

  // Stands for the piece just placed, cut down to one cell, since the effects take their look from
  // its profile: the overlay the profile itself, the strips its colour.
  static std::vector<BlockData> PlacedIn(Color color) {
    BlockData cell;
    cell.profile = std::make_shared<const BlockDataProfile>(BlockDataProfile{"plain", {}, {}, color, {}});
    return {cell};
  }

  static std::vector<Vec2i> Highlighted() {
    std::vector<Vec2i> lit;
    for (const auto& [coordinates, view] : overlay().cellsData()) {
      // The first layer of an overlay cell decides whether it counts as lit.
      if (view->references().presentations.at(0)->IsVisible()) lit.push_back(coordinates);
    }
    return lit;
  }

  /// In the order they were made.
  static std::vector<Transform*> ItemPictures() {
    std::vector<Transform*> pictures;
    for (const auto& child : deposit().object().children()) {
      // Pictures that have arrived are switched off but remain children, so they are still found
      // here and indices stay valid after a flight.
      if (child->name() == "Item") pictures.push_back(&child->transform());
    }
    return pictures;
  }

  /// Steps until the condition has held for each index in turn, and gives the seconds at which it first did.
  static std::vector<float> TimesUntil(int count, const std::function<bool(int)>& holds) {
    const double start = engine::Time::Now();
    std::vector<float> times;
    // The indices are awaited in order, so a time is never earlier than the one before it: if 1
    // holds before 0 does, both get the time of 0. When a wait gives up, the list ends there and
    // the comparison fails on its length.
    for (int i = 0; i < count && StepUntil([&] { return holds(i); }); ++i) {
      times.push_back(static_cast<float>(engine::Time::Now() - start));
    }
    return times;
  }

  static bool IsAt(const Transform& transform, Vec2 point) {
    // Only x and y are compared; the conversion to Vec2 drops the depth.
    return glm::distance(Vec2(transform.position()), point) < 0.5f;
  }

 private:
  std::vector<BlockData> Cells(Vec2i first, Vec2i step, int count, const std::set<int>& items) const {
    std::vector<BlockData> cells;
    for (int i = 0; i < count; ++i) {
      // Cell i lies i steps from the first: Row(2, {5}) starts at {0, 2}, steps by {1, 0} and puts
      // its item on {5, 2}. An item position outside the line is never reached and has no effect.
      cells.push_back(BlockData::Empty(first + step * i).WithState(BlockData::State::Occupied));
      if (items.contains(i)) cells.back().profile = _itemProfile;
    }
    return cells;
  }

  std::shared_ptr<BlockDataProfile> _itemProfile = std::make_shared<BlockDataProfile>();
};

TEST_F(BoardEffectsTest, InPlayTheOverlayLiesBlankOverTheBoardAndNothingElseShows) {
  Player player;
  player.DragToSolution(0);
  player.TakeBack(0);
  player.DragToSolution(1);

  // Piece 0 went out and came back while piece 1 stayed on the board, which leaves 0 and 2 in the
  // tray.
  EXPECT_THAT(Player::PiecesInTray(), UnorderedElementsAre(0, 2));
  EXPECT_THAT(overlay().cellsData(), SizeIs(kBoardSize.x * kBoardSize.y));
  for (const auto& [cell, view] : overlay().cellsData()) EXPECT_TRUE(IsAt(view->transform(), Player::CellCenter(cell)));
  EXPECT_THAT(Highlighted(), IsEmpty());
  EXPECT_THAT(strips().object().children(), IsEmpty());
  EXPECT_THAT(ItemPictures(), IsEmpty());
  EXPECT_FALSE(banner().enabled());
  EXPECT_EQ(deposit().references().depositCanvasGroup->alpha, 0);
}

TEST_F(BoardEffectsTest, EachHighlightReplacesTheLastAndColoursThePlainCells) {
  const auto profileAt = [](Vec2i cell) { return overlay().TryGetblockCell(cell)->data().blockData.profile; };
  const std::vector<BlockData> placed = PlacedIn(engine::kWhite);

  hub().HighlightLinesFX({Row(2, {5}), Column(1)}, placed);
  // The row and the column cross at {1, 2}, which is lit once: 6 + 7 - 1 = 12 cells.
  EXPECT_THAT(Highlighted(), SizeIs(kBoardSize.x + kBoardSize.y - 1));
  EXPECT_EQ(profileAt({0, 2}), placed[0].profile);
  // A cell with an item keeps its own profile; only the plain ones take that of the placed piece.
  EXPECT_TRUE(profileAt({5, 2})->itemProfile);
  SaveScreen("effects_highlight");

  hub().HighlightLinesFX({Row(4)}, {});
  EXPECT_THAT(Highlighted(), SizeIs(kBoardSize.x));
  // Without a placed piece the plain cells fall back to the profile from the config.
  EXPECT_EQ(profileAt({0, 4}), hub().config().baseDataProfile);

  // No lines means nothing lit, even with a placed piece; this is how a highlight is taken away.
  hub().HighlightLinesFX({}, placed);
  EXPECT_THAT(Highlighted(), IsEmpty());
}

TEST_F(BoardEffectsTest, StripsCoverTheClearedLinesAndLeaveNothingBehind) {
  const Color color = *Color::FromHex("FFC83D");
  hub().ClearnLinesFX({Row(4), Column(2)}, PlacedIn(color));

  // Neighbouring centres are one cell apart, so half of this leads from a centre to the outer edge
  // of its cell.
  const float cell = Player::CellCenter({1, 0}).x - Player::CellCenter({0, 0}).x;
  const auto expectCovers = [&](int strip, Vec2i bottomLeft, Vec2i topRight) {
    const auto corners = Strip(strip).transform().WorldCorners();
    EXPECT_LT(glm::distance(corners[0], Player::CellCenter(bottomLeft) - cell / 2), 0.5f);
    EXPECT_LT(glm::distance(corners[2], Player::CellCenter(topRight) + cell / 2), 0.5f);
  };
  expectCovers(0, {0, 4}, {5, 4});
  // Rows count downwards, so the bottom left of column 2 is its last cell, {2, 6}, and the top
  // right is {2, 0}.
  expectCovers(1, {2, 6}, {2, 0});
  EXPECT_EQ(Strip(1).references().image->color, color);
  EXPECT_NEAR(Strip(1).references().blocksParticle->transform().angle(), 90, 0.1f);
  StepSeconds(0.4f);
  SaveScreen("effects_strips");

  StepSeconds(0.25f);
  EXPECT_EQ(Strip(0).references().canvasGroup->alpha, 0);
  EXPECT_TRUE(Strip(0).references().blocksParticle->IsAlive()) << "the strip outlasts its fade";
  StepSeconds(1);
  EXPECT_THAT(strips().state().activeFxObjects, IsEmpty());
  // Finished strips are kept for reuse rather than destroyed: two lines leave two in the pool.
  EXPECT_THAT(strips().state().fxPool, SizeIs(2));
  // Clearing through the hub does not praise; the banner has to be asked for separately.
  EXPECT_FALSE(banner().enabled());
}

TEST_F(BoardEffectsTest, TheNumberOfLinesPicksTheStaggerAndTheNumberPlayingPicksTheStrip) {
  BlockGridLineClearFx::Config& config = strips().config();
  // Both templates are copied out first, because the assignment below overwrites the config they
  // come from.
  const Template plain = config.defaultFx;
  const Template rich = config.lineFxConfigs.back().fx;
  // An entry holds a strip, the lowest and highest count it serves, and a stagger. Three lines fit
  // the second and third entries, and the earlier one wins, giving 0.2 instead of 9. Four lines
  // fit none and get the default of 0.05.
  config = {plain, 0.05f, {{plain, 1, 1, 0}, {rich, 2, 3, 0.2f}, {plain, 3, 3, 9}}};
  EXPECT_EQ(strips().GetAppropriateLineCountDelay(4), 0.05f);

  hub().ClearnLinesFX({Row(1), Row(2), Row(3)}, {});

  // The strip depends on how many already play, not on the three lines cleared: the second finds
  // one playing and is plain, the third finds two and is rich.
  EXPECT_EQ(Strip(1).object().name(), plain.name());
  EXPECT_EQ(Strip(2).object().name(), rich.name());
  EXPECT_THAT(TimesUntil(3, [](int i) { return Strip(i).references().canvasGroup->alpha > 0; }),
              Pointwise(FloatNear(kTwoFrames), {0.0f, 0.2f, 0.4f}));
}

TEST_F(BoardEffectsTest, StripsReturnEvenWhenAllTweensAreKilledAndAreReusedOldestFirst) {
  hub().ClearnLinesFX({Row(1), Row(2)}, {});
  StepSeconds(0.15f);
  // The strips are in mid-animation here, so their return cannot depend on a tween reaching its
  // end.
  engine::Tweens::KillAll();
  ASSERT_TRUE(StepUntil([] { return strips().state().activeFxObjects.empty(); }, 2));
  BlockGridLineFxBase& oldest = *strips().state().fxPool.front();

  // This strip is already in the pool, so returning it again must not add it twice. The two pooled
  // strips minus the one reused then leave exactly one.
  strips().ReturnToPool(oldest);
  hub().ClearnLinesFX({Column(0)}, {});

  EXPECT_EQ(&Strip(0), &oldest);
  EXPECT_THAT(strips().state().fxPool, SizeIs(1));
}

TEST_F(BoardEffectsTest, TheBannerPraisesTwoLinesOrMoreAndRisesFromTheCentreEachTime) {
  TextFeedbacks& praise = Find<TextFeedbacks>();
  praise.ShowFeedback(1);
  EXPECT_FALSE(banner().enabled());

  // Six lines have no word of their own and get the same one as four.
  for (const auto& [lines, word] : {std::pair(3, "great"), {2, "good"}, {4, "excellent"}, {6, "excellent"}}) {
    praise.ShowFeedback(lines);
    support::Step();
    EXPECT_EQ(banner().sprite->name, fmt::format("banners/{}", word));
    // The previous round left the banner at its end position, so a low y one step into the next
    // shows that it was put back first.
    EXPECT_LT(banner().transform().anchoredPosition().y, 10);
    StepSeconds(praise.config().feedbackMoveDuration / 2);
    EXPECT_EQ(banner().color.a, 1);
    ASSERT_TRUE(StepUntil([] { return !banner().enabled(); }, 2));
    EXPECT_EQ(banner().transform().anchoredPosition(), praise.config().feedbackMoveToPosition);
  }
}

TEST_F(BoardEffectsTest, ItemsPopLineAfterLineAndPositionAfterPosition) {
  deposit().config().delayBetweenPops = 0.1f;
  hub().ClearnLinesFX({Row(5, {0, 3}), Row(3), Row(1, {0, 1, 2, 5})}, {});
  const std::vector<Transform*> pictures = ItemPictures();
  // The middle row carries no items and adds no picture: 2 + 0 + 4 = 6.
  ASSERT_THAT(pictures, SizeIs(6));

  EXPECT_THAT(TimesUntil(6, [&](int i) { return pictures[i]->localScale().x > 0; }),
              Pointwise(FloatNear(kTwoFrames), {0.0f, 0.0f, 0.1f, 0.4f, 0.4f, 0.6f}));
}

TEST_F(BoardEffectsTest, AnItemWhereLinesCrossFliesOnceWithTheLineThatHasMore) {
  // The cell {4, 1} lies on both lines. The column has three items against two in the row, so it
  // takes the shared one, and five listed items make four pictures.
  hub().ClearnLinesFX({Row(1, {2, 4}), Column(4, {1, 3, 6})}, {});

  const std::vector<Vec2i> cells{{2, 1}, {4, 1}, {4, 3}, {4, 6}};
  const std::vector<Transform*> pictures = ItemPictures();
  ASSERT_THAT(pictures, SizeIs(cells.size()));
  for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_TRUE(IsAt(*pictures[i], Player::CellCenter(cells[i])));
  const std::vector<float> times = TimesUntil(2, [&](int i) { return pictures[i]->localScale().x > 0; });
  EXPECT_NEAR(times.at(1), 4 * deposit().config().delayBetweenPops, kTwoFrames) << "it waits for the row to pass";
}

TEST_F(BoardEffectsTest, ItemsBendAwayFromTheMiddleAndFlashTheDepositAsTheyArrive) {
  deposit().config().delayBetweenPops = 0;
  // Columns 2 and 3 lie on either side of the middle of a board 6 wide, so the two paths should
  // part to the left and the right.
  hub().ClearnLinesFX({Row(6, {2, 3})}, {});
  const std::vector<Transform*> pictures = ItemPictures();
  const engine::CanvasGroup& flash = *deposit().references().depositCanvasGroup;

  StepSeconds(0.7f);
  EXPECT_LT(pictures.at(0)->position().x, Player::CellCenter({2, 6}).x);
  EXPECT_GT(pictures.at(1)->position().x, Player::CellCenter({3, 6}).x);
  EXPECT_EQ(flash.alpha, 0);

  ASSERT_TRUE(StepUntil([&] { return !pictures[0]->object().IsActive(); }, 2));
  EXPECT_TRUE(IsAt(*pictures[0], deposit().references().end->position()));
  // The flash begins with the arrival rather than with the pop: it is well up after 0.15 s and
  // gone half a second later.
  StepSeconds(0.15f);
  EXPECT_GT(flash.alpha, 0.5f);
  StepSeconds(0.5f);
  EXPECT_EQ(flash.alpha, 0);
}

TEST_F(BoardEffectsTest, AnArrivalDuringAFlashDoesNotRestartIt) {
  hub().ClearnLinesFX({Row(6, {0, 1, 2, 3, 4, 5}), Column(0, {0, 1, 2, 3, 4, 5, 6})}, PlacedIn({1, 0.8f, 0.25f, 1}));
  const engine::CanvasGroup& flash = *deposit().references().depositCanvasGroup;
  // The loop below has to start inside a flash, as it demands an alpha above 0 on each frame. With
  // items arriving one after another, a restart would send the alpha back to 0 and be caught.
  ASSERT_TRUE(StepUntil([&] { return flash.alpha > 0; }, 3));

  for (int frame = 0; frame < 25; ++frame) {
    if (frame == 10) SaveScreen("effects_deposit");
    support::Step();
    EXPECT_GT(flash.alpha, 0);
  }
}

TEST_F(BoardEffectsTest, TheDepositCopesWithEmptyLinesAndItemsThatAreAlreadyThere) {
  const Vec3 end = deposit().references().end->position();
  // The first line has no cells at all. The item of the second already sits at the end point, so
  // its flight has no length and must still finish.
  deposit().Animate({{{}, kBoardSize, Orientation::Vertical}, {{{{0, 0}, end}}, kBoardSize, Orientation::Horizontal}});

  ASSERT_THAT(ItemPictures(), SizeIs(1));
  EXPECT_TRUE(StepUntil([] { return !ItemPictures()[0]->object().IsActive(); }, 1));
  EXPECT_TRUE(IsAt(*ItemPictures()[0], end));
  // An orientation that is neither of the two must throw instead of being treated as one of them.
  EXPECT_THROW(deposit().Animate({{{{}}, kBoardSize, static_cast<Orientation>(2)}}), std::out_of_range);
}

}  // namespace
}  // namespace com::Vantrel
