#include "level/resources/LevelReward.h"

#include "engine/store/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "level/GameEndData.h"
#include "level/StoreKeys.h"
#include "level/resources/Coins.h"

namespace com::Vantrel {

using CONSTANTS::PLAYER_PREFS::LEVEL_REWARD_OWED;

void OweLevelReward() { engine::Store().SetInt(LEVEL_REWARD_OWED, kCoinsForLevel); }

void PayOwedLevelReward() {
  if (!engine::Store().HasKey(LEVEL_REWARD_OWED)) return;
  const int owed = engine::Store().GetInt(LEVEL_REWARD_OWED);
  PayLevelReward(owed, engine::EnumName(EGameEndReason::PlacedAllBoxes),
                 fmt::format("Rewarding user with coins: {}", owed));
}

void PayLevelReward(int coins, std::string_view reason, std::string_view logLine) {
  engine::Store().DeleteKey(LEVEL_REWARD_OWED);
  ClaimCoins(coins, reason, logLine);
  engine::Store().Flush();  // when the coins are not saved by themselves
}

void LaunchDebtPayer::OnCreate() { SetEnabled(engine::Store().HasKey(LEVEL_REWARD_OWED)); }

// Only frames in view count, so the routine ends with its screen and starts again, where it left off, when it returns.
engine::Routine LaunchDebtPayer::PayOnceInView() {
  while (_state.secondsInView < _config.secondsToComeIntoView) {
    co_await engine::NextFrame();
    _state.secondsInView += engine::Time::Delta();
  }
  SetEnabled(false);
  PayOwedLevelReward();
}

}  // namespace com::Vantrel
