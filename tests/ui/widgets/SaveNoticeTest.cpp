/*
 * Makes the store fail and recover while levels are solved, and follows the notice line over the
 * board through both.
 */
#include "engine/canvas/Text.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {
namespace {

using namespace support;

/// What the line over the board says; nothing while it is hidden.
std::optional<std::string> Notice() {
  // The line is found even while hidden, so its active flag decides; nullopt keeps a hidden line
  // apart from an empty text.
  const engine::SceneObject& line = HeadlessGame::FindObject("SaveNotice");
  if (!line.IsActive()) return std::nullopt;
  return line.FindBelow<engine::Text>()->text();
}

class SaveNoticeTest : public GameTest {};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOverTheBoardWithItsCauseUntilSavingWorksAgain) {
  Launch();
  Player::WaitUntilReady();
  EXPECT_EQ(Notice(), std::nullopt);

  const std::string full = "Progress cannot be saved: No space left on device.";
  store.failure = full;
  Player().Solve();
  EXPECT_EQ(Notice(), full);
  // Waits for the next board, to show that the notice outlasts the level in which saving failed.
  Player::WaitUntilReady();
  SaveScreen("save_notice");
  EXPECT_EQ(Notice(), full) << "it stays while the cause lasts";

  store.failure.clear();
  Player().Solve();
  EXPECT_EQ(Notice(), "Progress is saved again.");
  Player::WaitUntilReady();
  // Unlike the failure, the good news goes away by itself.
  StepSeconds(4);
  EXPECT_EQ(Notice(), std::nullopt);
}

}  // namespace
}  // namespace com::Vantrel
