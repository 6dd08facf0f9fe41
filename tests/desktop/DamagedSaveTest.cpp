#include <csignal>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "desktop/RunningGame.h"
#include "engine/store/FileStore.h"
#include "level/GamePlayManager.h"
#include "platform/data/GameData.h"
#include "support/HeadlessGame.h"
#include "support/Player.h"
#include "support/Popups.h"

namespace desktop {
namespace {

using namespace com::Vantrel;
using support::Player;

/// The values are JSON texts.
using Fields = std::map<std::string, std::string>;

const Fields kLastBoardOfALevel = {{"current_Main_level", "0"}, {"current_Sub_level", "2"}, {"current_level", "2"}};

const Words kOtherKeys = {"current_attempt",
                          "attempt_id_2",
                          "attempt_id_3",
                          "is_tutorial_played",
                          "is_tutorial_played_for_colored_manhole",
                          "is_tutorial_played_for_non_colored_manhole",
                          "is_popup_shown_for_UnlockedBox2",
                          "FTUE",
                          "Resource_Coins",
                          "Resource_Poweup_PlusMoves",
                          "Resource_Powerup_Hint",
                          "Resource_Powerup_Resuffle",
                          "GameTrackerSaveComponent",
                          "USER_ID_KEY",
                          "FIRST_VERSOIN_KEY",
                          "FIRST_OPEN_KEY",
                          "SESSION_NUMBER_KEY",
                          "SESSION_START_TIME_KEY"};

std::string ToText(const Fields& fields) {
  Words members;
  for (const auto& [key, value] : fields) members.push_back(fmt::format("\"{}\": {}", key, value));
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

/// The real game on the real store, without a window.
class DamagedSave : public testing::Test, public support::TestHost {
 protected:
  /// Wins a board, goes on to the next, and finds that saved.
  void ExpectPlayable(const std::filesystem::path& saveFile, bool canBeSaved = true) {
    engine::FileStore file(saveFile, log);
    LocalServices services;
    const platform::GameData& data = support::Data();
    Game game({file, log, calendar, feedback, data.font(), data.sprites()}, services, data.folder());

    Player::WaitUntilReady();
    const LevelPosition next = LevelPosition::Saved().Next(*game.content().catalogue);
    support::WaitUntilHidden(PopupType::UnlockBoxPopup);
    Player().Solve();
    if (next.subLevel == 0) LeaveResultCard();
    Player::WaitUntilReady();

    EXPECT_EQ(LevelPosition::Saved(), next);
    EXPECT_EQ(game.runtime().failureCount(), 0) << testing::PrintToString(log.errors);
    if (canBeSaved) {
      EXPECT_EQ(engine::FileStore(saveFile, log).GetInt("current_level"), next.level);
    }
  }

  void ExpectPlayableFrom(const std::string& text) {
    SCOPED_TRACE(text.substr(0, 1000));
    const support::TemporaryFolder folder;
    folder.Write("save.json", text);
    ExpectPlayable(folder / "save.json");
  }

 private:
  static void LeaveResultCard() {
    const auto isLeft = [] {
      const engine::SceneObject& button = support::HeadlessGame::FindObject("ContinueButton");
      if (button.IsActive()) support::HeadlessGame::Click(button);
      return !GamePlayManager::Instance()->isGameOver;
    };
    ASSERT_TRUE(support::StepUntil(isLeft));
  }
};

TEST_F(DamagedSave, AFileThatIsNoSaveGivesAPlayableGame) {
  const std::string whole = ToText(kLastBoardOfALevel);
  const std::string deep = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const std::string& text : Words{"", whole.substr(0, whole.size() / 2), {"\xff\0\x01{", 4}, "[2]", deep}) {
    ExpectPlayableFrom(text);
  }
}

TEST_F(DamagedSave, AnyValueInThePositionGivesAPlayableGame) {
  for (const auto& [key, sound] : kLastBoardOfALevel) {
    for (const std::string value : {"-2147483648", "2147483647", "\"2\""}) {
      Fields fields = kLastBoardOfALevel;
      fields[key] = value;
      ExpectPlayableFrom(ToText(fields));
    }
  }
}

TEST_F(DamagedSave, AnyValueInTheOtherKeysGivesAPlayableGame) {
  for (const std::string value : {"-2147483648", "2147483647", "4294967296", "[null, 1.5]", R"("{} %s \u0000")",
                                  R"("9999-12-31 23:59:59")", R"("0000-99-99 99:99:99")"}) {
    Fields fields = kLastBoardOfALevel;
    fields["last_level_id"] = "\"2\"";  // or the count of attempts would begin anew
    for (const std::string& key : kOtherKeys) fields[key] = value;
    ExpectPlayableFrom(ToText(fields));
  }
}

// Not even root can make a file in /proc.
TEST_F(DamagedSave, AFolderThatCannotBeWrittenGivesAPlayableGameAndOneMessage) {
  ExpectPlayable("/proc/save.json", /*canBeSaved=*/false);

  const Home home;
  std::filesystem::create_directory_symlink("/proc", home.gameFolder());
  RunningGame game(home, kNoWindow);
  game.WaitFor("the message", [&] { return !game.process().Printed().empty(); });
  game.process().Send(SIGTERM);
  EXPECT_EQ(game.process().WaitForEnd(), EXIT_SUCCESS);
  EXPECT_THAT(game.process().Printed(), testing::MatchesRegex("error: Progress could not be saved: [^\n]+\n"));
}

}  // namespace
}  // namespace desktop
