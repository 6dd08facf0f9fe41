/*
 * Gives flow tests a game with small boards at a chosen position, and steps through its outcomes.
 * Play must come first, since the other methods work on the launched game. Waiting is done by
 * stepping the game until a condition holds, and a condition that is never met fails the test.
 */
#include "support/FlowTest.h"

#include "analytics/AmplitudeManager.h"
#include "engine/canvas/Text.h"
#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "level/resources/ResourceManager.h"
#include "ui/screens/ResultScreen.h"

namespace support {
namespace {

using namespace com::Vantrel;

void RescheduleUnlocks(Content& content, const std::vector<int>& levels) {
  // There may be no more levels than the content has profiles, because resize would add null
  // entries and the loop copies from each. The copy leaves the shared original as it was.
  content.unlockProfiles.resize(levels.size());
  for (std::size_t index = 0; index < levels.size(); ++index) {
    auto profile = std::make_shared<BoxUnlockPopupProfile>(*content.unlockProfiles[index]);
    profile->unlockLevel = levels[index];
    content.unlockProfiles[index] = profile;
  }
}

}  // namespace

void FlowTest::Play(const Setting& setting) {
  const Board board{.rows = {"AAA", "BBB", "..."}, .moves = setting.moves};
  std::vector<MainLevel> mainLevels;
  for (const int count : setting.subLevels) mainLevels.emplace_back(count, board);

  LaunchOptions options{.saved = setting.saved};
  // Inserting does not overwrite: a key that setting.saved already holds wins over the position.
  options.saved.insert({{"current_Main_level", setting.position.mainLevel},
                        {"current_Sub_level", setting.position.subLevel},
                        {"current_level", setting.position.level}});
  options.editContent = [mainLevels, unlocks = setting.unlockLevels](Content& content, const Assets& assets) {
    WithLevels(mainLevels)(content, assets);
    RescheduleUnlocks(content, unlocks);
  };
  Launch(std::move(options));
  Player::WaitUntilReady();
}

void FlowTest::ClearBoard() {
  player.Solve();
  // Two ends are possible: the next board is in play, or the result screen has come up.
  ASSERT_TRUE(StepUntil([] { return !GamePlayManager::Instance()->isGameOver || Find<ResultScreen>().isVisible(); }));
}

void FlowTest::RunOutOfMoves() {
  for (int left = Moves(); left > 0; --left) Find<LevelMovesCounter>().ConsumeMove();
}

void FlowTest::WaitForResult() {
  ASSERT_TRUE(StepUntil([] { return Find<ResultScreen>().IsIdle(); }));
}

void FlowTest::WaitForResultToClose() {
  ASSERT_TRUE(StepUntil([] { return !Find<ResultScreen>().isVisible(); }));
}

int FlowTest::Moves() { return Find<LevelMovesCounter>().GetMovesLeft(); }

int FlowTest::Coins() { return ResourceManager::Instance()->GetResourceAmount(ResourceType::Coins); }

std::string FlowTest::TextOf(std::string_view objectName) { return FindObject(objectName).Get<engine::Text>().text(); }

LevelPosition FlowTest::FlushedPosition() const {
  // A new store built from what was saved, so a change that the running game has not yet flushed
  // does not show.
  const engine::KeyValueStore flushed(store.saved);
  return {flushed.GetInt("current_Main_level"), flushed.GetInt("current_Sub_level"), flushed.GetInt("current_level")};
}

std::vector<ParamDictionary> FlowTest::Logged(std::string_view eventName) {
  std::vector<ParamDictionary> found;
  for (const auto& event : AmplitudeManager::Instance()->cachedEvents()) {
    // An event without parameters counts as an empty dictionary, so the size of the result is the
    // number of such events.
    if (event.EventName == eventName) found.push_back(event.EventParams.value_or(ParamDictionary()));
  }
  return found;
}

}  // namespace support

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// LevelPosition. A failure then shows {1, 2, 3}.
void com::Vantrel::PrintTo(const LevelPosition& position, std::ostream* out) {
  *out << fmt::format("{{{}, {}, {}}}", position.mainLevel, position.subLevel, position.level);
}
