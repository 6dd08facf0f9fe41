/*
 * Checks which cues make a sound and which make a tap, against a fixture that records both.
 * PlayFeedback takes just the cue and reaches the player spawned by the fixture; sounds come from
 * the player's table of rows, and the two switches on the player silence sound and haptics
 * separately.
 */
#include "core/FeedbackPlayer.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

using testing::ElementsAre;

engine::SoundRef SoundNamed(std::string name) {
  return std::make_shared<const engine::Sound>(engine::Sound{std::move(name), {}});
}

class FeedbackPlayerTest : public support::EngineTest {
 protected:
  // The rows include two special cases: Win appears twice, and Lose has a row without a sound.
  // Being spawned with the fixture, this player is the first one and becomes the instance.
  FeedbackPlayer& player = Spawn().Add<FeedbackPlayer>(
      std::vector<FeedbackPlayer::FeedbackConfig>{{FeedbackType::Win, SoundNamed("replaced"), 1},
                                                  {FeedbackType::BlockPickup, SoundNamed("pickup"), 1},
                                                  {FeedbackType::BlockPickupFromGrid, SoundNamed("lift"), 1},
                                                  {FeedbackType::Lose, nullptr, 1},
                                                  {FeedbackType::Win, SoundNamed("win"), 0.25f}});
};

TEST_F(FeedbackPlayerTest, SoundAndTapEachFollowTheirOwnSwitch) {
  struct Case {
    FeedbackType cue;
    bool soundEnabled, hapticsEnabled;
    std::size_t sounds;
    int taps;
  };
  // BlockPickup makes no tap even with haptics on, while BlockPlacing taps without having a row,
  // so taps don't depend on the table.
  for (const Case& each :
       {Case{FeedbackType::BlockPickup, true, true, 1, 0}, Case{FeedbackType::BlockPickup, false, true, 0, 0},
        Case{FeedbackType::BlockPickupFromGrid, true, true, 1, 1},
        Case{FeedbackType::BlockPickupFromGrid, false, true, 0, 1},
        Case{FeedbackType::BlockPickupFromGrid, true, false, 1, 0},
        Case{FeedbackType::BlockPlacing, true, true, 0, 1},  // has no row
        Case{FeedbackType::Lose, true, true, 0, 0}}) {       // has no sound
    SCOPED_TRACE(fmt::format("{} {} {}", engine::EnumName(each.cue), each.soundEnabled, each.hapticsEnabled));
    // The recorder keeps counting across cases, so it starts afresh for each.
    feedback = {};
    player.soundEnabled = each.soundEnabled;
    player.hapticsEnabled = each.hapticsEnabled;

    PlayFeedback(each.cue);

    EXPECT_EQ(feedback.sounds.size(), each.sounds);
    EXPECT_EQ(feedback.rumbles, each.taps);
  }
}

TEST_F(FeedbackPlayerTest, TheLaterRowCountsAndSoundsOverlapUntilStopped) {
  PlayFeedback(FeedbackType::BlockPickup);
  PlayFeedback(FeedbackType::Win);
  EXPECT_THAT(feedback.sounds, ElementsAre("pickup", "win"));
  // The volume belongs to the second Win row, as does the sound's name; the row with "replaced" is
  // not used. No stop is recorded until it is asked for.
  EXPECT_EQ(feedback.lastVolume, 0.25f);
  EXPECT_EQ(feedback.stops, 0);

  player.StopAllFeedback();
  EXPECT_EQ(feedback.stops, 1);
}

TEST_F(FeedbackPlayerTest, ASecondPlayerRemovesItselfAndTheFirstKeepsItsSwitches) {
  player.soundEnabled = false;
  // A handle, because the component is gone after the step and a reference would dangle.
  const Handle<FeedbackPlayer> second = Spawn().Add<FeedbackPlayer>();
  support::Step();

  EXPECT_FALSE(second);
  EXPECT_FALSE(FeedbackPlayer::Instance()->soundEnabled);
}

}  // namespace
}  // namespace com::Vantrel
