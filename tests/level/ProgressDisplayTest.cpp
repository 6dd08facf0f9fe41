/*
 * The bar of boards within a main level and the preview of the next unlock are checked by playing
 * boards and reading what the widgets show. The bar's pins are turned into a short string, which
 * lets one comparison cover all of them. Both displays depend on the saved position, so a test
 * picks its case through the position and the lengths it starts with.
 */
#include <limits>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "level/BlockGridPlayer.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "level/progress/SubLevelProgressionBarManager.h"
#include "support/FlowTest.h"
#include "ui/popups/PopupSystem.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {
namespace {

using namespace support;

class ProgressDisplayTest : public FlowTest {
 protected:
  // Needs a bar in use: for a main level of unsupported length activeBar() is empty and must be
  // tested before this is called.
  static SubLevelProgressionBar::References& bar() {
    return Find<SubLevelProgressionBarManager>().activeBar()->references();
  }
  static FeatureUnlockPreviewWidget::References& preview() { return Find<FeatureUnlockPreviewWidget>().references(); }

  /// '*' is a star, 'v' the current pin and 'o' a stop ahead.
  static std::string Markers() {
    std::string markers;
    // The three checks are independent, so a stop showing two pictures at once gives an extra
    // character and fails the comparison.
    for (const auto& [pin, star, current] : bar().indicators) {
      if (star->IsActive()) markers += '*';
      if (current->IsActive()) markers += 'v';
      if (pin->IsActive()) markers += 'o';
    }
    return markers;
  }

  /// The smallest scale of the bar in use, from now until the board is ready.
  static float SmallestBarUntilReady() {
    // Starting from the largest float means that a bar which never appears can't pass for one that
    // popped in.
    float smallest = std::numeric_limits<float>::max();
    // The condition also does the measuring, once each time StepUntil asks it. The bar is fetched
    // anew every time because it can change or be absent between boards.
    EXPECT_TRUE(StepUntil([&] {
      if (const auto active = Find<SubLevelProgressionBarManager>().activeBar()) {
        smallest = std::min(smallest, active->transform().localScale().x);
      }
      return Player::IsBoardReady();
    }));
    return smallest;
  }

  SpriteRef PictureOfUnlock(int index) const { return game().content().unlockProfiles.at(index)->illustration; }
  int UnlockPopups() const { return log.Count("Called POPUP SHOW=  UnlockBoxPopup"); }
};

TEST_F(ProgressDisplayTest, TheBarFollowsTheSubLevels) {
  Play({.position = {0, 2, 2}, .subLevels = {4, 5}});
  EXPECT_EQ(Markers(), "**vo");
  // Four pins have three gaps between them, and the third pin is the current one, so two of three
  // are filled.
  EXPECT_NEAR(bar().loadingBar->state().normalizedValue, 2.0f / 3, 0.001f);

  ClearBoard();
  // Solves the last board of the main level but doesn't wait for another: a result screen comes
  // first.
  player.Solve();
  EXPECT_EQ(Markers(), "****");
  EXPECT_FALSE(bar().mask->enabled());

  WaitForResult();
  Click(FindObject("ContinueButton"));
  Player::WaitUntilReady();
  EXPECT_EQ(Markers(), "voooo");
  EXPECT_TRUE(bar().fakeFillAtstart->IsActive());
  EXPECT_EQ(bar().indicators[0].currentLevelPin->transform().localScale(), Vec3(1));
}

TEST_F(ProgressDisplayTest, TheBarPopsInOnTheFirstBoardOfAMainLevelAlone) {
  Play({.position = {0, 1, 1}});
  ClearBoard();
  // The next board belongs to the same main level, so the bar must keep its full size at every
  // step.
  EXPECT_EQ(SmallestBarUntilReady(), 1);

  ClearBoard();
  WaitForResult();
  Click(FindObject("ContinueButton"));
  // Continue opens a new main level, where the bar grows from a small scale.
  EXPECT_LT(SmallestBarUntilReady(), 0.5f);
}

// Two boards have no matching bar. The level must remain playable, and the win must be saved as
// usual.
TEST_F(ProgressDisplayTest, AMainLevelOfAnotherLengthIsPlayedWithoutABar) {
  Play({.subLevels = {2}});
  EXPECT_FALSE(Find<SubLevelProgressionBarManager>().activeBar());
  ClearBoard();
  EXPECT_EQ(FlushedPosition(), LevelPosition(0, 1, 1));
}

TEST_F(ProgressDisplayTest, ThePreviewShowsTheNextBoxAndTheWayToIt) {
  Play({.position = {2, 0, 6}, .unlockLevels = {5, 10}});
  EXPECT_EQ(preview().boxVisuals->sprite, PictureOfUnlock(1));
  // The board with index 6 is number 7. Counted from the previous unlock at 5 to the next at 10,
  // that is (7 - 5) / 5.
  EXPECT_FLOAT_EQ(preview().loadingBar->state().normalizedValue, 2.0f / 5);

  Play({.position = {0, 1, 1}, .unlockLevels = {5, 10}});
  EXPECT_EQ(preview().boxVisuals->sprite, PictureOfUnlock(0));
  // Before the first unlock the count starts at 0: board number 2 of 5.
  EXPECT_FLOAT_EQ(preview().loadingBar->state().normalizedValue, 2.0f / 5);

  Play({.position = {3, 1, 10}, .unlockLevels = {5, 10}});
  // Board number 11 lies past the last unlock, so there is nothing left to preview.
  EXPECT_FALSE(preview().card->IsActive());
}

TEST_F(ProgressDisplayTest, AnUnlockIsAnnouncedOnceAndThePreviewMovesOn) {
  Play({.unlockLevels = {2, 10}});
  ClearBoard();
  Player::WaitUntilReady();
  EXPECT_TRUE(PopupSystem::Instance()->IsPopupVisible(PopupType::UnlockBoxPopup));
  EXPECT_EQ(preview().boxVisuals->sprite, PictureOfUnlock(1));
  // Board number 2 is itself the unlock, so the way to the next one, at 10, has just begun.
  EXPECT_EQ(preview().loadingBar->state().normalizedValue, 0);

  Kill();
  Relaunch();
  Player::WaitUntilReady();
  // Neither a relaunch nor a retry of the board that unlocked the box may announce it again.
  Find<BlockGridPlayer>().RetryLevel();
  Player::WaitUntilReady();
  EXPECT_EQ(UnlockPopups(), 1);
}

}  // namespace
}  // namespace com::Vantrel
