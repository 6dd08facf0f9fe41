/*
 * Builds the gameplay block from the owner's state, the stored attempt counter and a record of
 * retries and revives. `OnSetup` opens an attempt by clearing the record, setting the retry fields
 * and advancing the counter. `AppendTo` then rebuilds the block before copying it into an event,
 * so changes between two events are picked up. The owner's level must be set before `OnSetup`,
 * because it selects the counter.
 */
#include "analytics/GameplayEventParams.h"

#include <fmt/ranges.h>

#include "analytics/GameplayAnalytics.h"
#include "analytics/StoredCounter.h"
#include "analytics/ValueText.h"
#include "analytics/reflection/Registration.h"
#include "puzzle/BlockGridController.h"

namespace com::Vantrel {

using GamePlayEventData = GameplayEventParams::GamePlayEventData;

BOOST_DESCRIBE_STRUCT(GamePlayEventData, (),
                      (is_retry, previous_level_end_reason, gameStartTime, level, isHard, is_gameplay_event,
                       reviveHistory, revive_count, was_revived, latest_revive_reason, attempt_number, playId,
                       blockGridStatus, EventName, ParamsMapping))
const reflection::RegisteredRecord<GamePlayEventData> kGamePlayEventData(engine::TypeName<GameplayEventParams>());

GameplayEventParams::GameplayEventParams(const GameplayAnalytics& analytics) : _gamePlayEventData(&analytics) {
  RefreshParams();
}

void GameplayEventParams::RefreshParams() {
  // Also drops the per-reason revive counts of an earlier attempt, which the new mapping may no
  // longer contain.
  Clear();
  AddAll(_gamePlayEventData.ParamsMapping());
}

void GameplayEventParams::AppendTo(IAnalyticsEventParams& eventParams) {
  RefreshParams();
  // Keys that the event already has are overwritten, so an event logged a second time gets the
  // current block.
  eventParams.SetAll(*this);
}

void GameplayEventParams::OnSetup(SetupArgs args) {
  // Must come before `SetIsRetry`, because it clears the flag that is set there.
  _gamePlayEventData.Reset();
  _gamePlayEventData.SetIsRetry(args.isRetry, engine::EnumName(args.retryReason));
  _gamePlayEventData.TryIncrementAttemptCounter();
  engine::Store().Flush();  // or a kill would have the next start repeat this attempt's number
}

GamePlayEventData::GamePlayEventData(const GameplayAnalytics* analytics)
    : gameStartTime(engine::LocalNow()), _analytics(analytics) {}

// `previous_level_end_reason` is left as it is; `OnSetup` overwrites it right afterwards.
void GamePlayEventData::Reset() {
  _reviveHistory.clear();
  is_retry = false;
  gameStartTime = engine::LocalNow();
}

void GamePlayEventData::SetIsRetry(bool value, std::string reason) {
  is_retry = value;
  previous_level_end_reason = std::move(reason);
}

// The first attempt brings the counter to 1 and gives false, the second brings it to 2 and gives
// true. The count lives in the store, so the method can be const.
bool GamePlayEventData::TryIncrementAttemptCounter() const { return IncrementStoredCounter(AttemptKey()) > 1; }

int GamePlayEventData::level() const { return _analytics->level(); }

bool GamePlayEventData::isHard() const { return _analytics->state().gameplaySetupData.uiSetupData.isHard; }

// The check comes first because `back()` on an empty history is undefined.
std::optional<std::string> GamePlayEventData::latest_revive_reason() const {
  return was_revived() ? std::optional(_reviveHistory.back()) : std::nullopt;
}

// Reads 1 for a level whose attempts have not been counted yet.
int GamePlayEventData::attempt_number() const { return engine::Store().GetInt(AttemptKey(), 1); }

// The third attempt at level 12 gives "lvl12_attempt3".
std::string GamePlayEventData::playId() const { return fmt::format("lvl{}_attempt{}", level(), attempt_number()); }

std::string GamePlayEventData::blockGridStatus() const {
  return engine::EnumName(_analytics->state().blockGridController->currentData().gameState);
}

ParamDictionary GamePlayEventData::ParamsMapping() const {
  ParamDictionary params{
      {"level", level()},
      {"isHard", isHard() ? 1 : 0},
      {"is_retry", is_retry},
      {"previous_level_end_reason", previous_level_end_reason},
      {"revive_count", revive_count()},
      {"attempt_number", attempt_number()},
      {"reviveHistory", fmt::to_string(fmt::join(_reviveHistory, ","))},
      {"gameStartTime", gameStartTime},
      {"playId", playId()},
      {"is_gameplay_event", is_gameplay_event()},
      {"was_revived", was_revived()},
      {"latest_revive_reason", TextOrNull(latest_revive_reason())},
      {"blockGridStatus", blockGridStatus()},
  };
  // Adds one key per revive reason, holding how often it occurred: a history of A, B, A gives A =
  // 2 and B = 1. A reason named like one of the keys above would overwrite that key.
  for (const std::string& reason : _reviveHistory) params.Set(reason, params.Get<int>(reason) + 1);
  return params;
}

std::string GamePlayEventData::AttemptKey() const {
  // Attempts are counted per level: level 5 uses "attempt_id_5".
  return fmt::format(GameplayAnalytics::PREFS_KEYS::ATTEMPT_ID, level());
}

}  // namespace com::Vantrel
