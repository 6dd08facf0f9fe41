/*
 * Turns the signals of a gameplay into analytics events. The constructor subscribes to its end,
 * revive and disposal, and `StartLevel` prepares a level. Events that need the gameplay block go
 * through `LogEvent`, which appends it and passes them to the provider. The out-of-play event in
 * `_state` carries the level and reason of the last end over to the next `Setup`, which decides
 * from them whether the start is a retry.
 */
#include "analytics/GameplayAnalytics.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/MainMission.h"
#include "analytics/events/LevelInPlayEvent.h"
#include "analytics/events/LevelStartEvent.h"
#include "analytics/events/MatchRetryEvent.h"
#include "analytics/events/MatchReviveEvent.h"
#include "analytics/events/PowerUpUsedEvent.h"
#include "analytics/events/ResourceEvent.h"
#include "level/resources/ResourceManager.h"
#include "powerups/PowerupController.h"
#include "puzzle/BlockGridController.h"

namespace com::Vantrel {
namespace {

using Reason = LevelOutOfPlayEvent::Reason;
using How = MatchRetryEvent::How;
using Why = MatchRetryEvent::Why;

constexpr int kPowerupMissionLevel = 5;

// `tower_destroyed` has no retry reason of its own and falls through to the invalid pair at the
// bottom. `Reason::invalid` differs from it in still naming the result screen.
MatchRetryEvent::EventData RetryAfter(Reason reason) {
  switch (reason) {
    case Reason::invalid: return {How::result_screen, Why::invalid};
    case Reason::board_full: return {How::result_screen, Why::board_full};
    case Reason::timer_up: return {How::result_screen, Why::timer_up};
    case Reason::tower_destroyed: break;
  }
  return {How::invalid, Why::invalid};
}

/// A win has no reason of its own and leaves the one that is there.
std::optional<Reason> OutOfPlayReason(EGameEndReason reason) {
  switch (reason) {
    case EGameEndReason::BoardFull: return Reason::board_full;
    // Running out of moves is reported as `timer_up`, which `RetryAfter` later passes on as
    // `Why::timer_up`.
    case EGameEndReason::MovesOver: return Reason::timer_up;
    case EGameEndReason::Invalid: return Reason::invalid;
    case EGameEndReason::PlacedAllBoxes: break;
  }
  return std::nullopt;
}

// The default argument lets events without details be made as `Make<LevelStartEvent>()`.
template <class AnalyticsEvent>
AnalyticsEventRef Make(typename AnalyticsEvent::EventData data = {}) {
  return std::make_shared<const AnalyticsEvent>(std::move(data));
}

}  // namespace

GameplayAnalytics::GameplayAnalytics(IAnalyticsProvider& analyticsProvider, IGameplay& gameplay)
    : _analyticsProvider(analyticsProvider), _gameplay(gameplay) {
  gameplay.events().OnEnded.Subscribe(*this, &GameplayAnalytics::OnGameEnded);
  gameplay.events().OnRevived.Subscribe(*this, &GameplayAnalytics::OnGameRevived);
  gameplay.events().OnDisposed.Subscribe(*this, &GameplayAnalytics::Dispose);
}

void GameplayAnalytics::SetDependency(BlockGridController& blockGridController) {
  _state.blockGridController = blockGridController;
}

void GameplayAnalytics::SetDependency(const GameplaySetupData& gameplaySetupData) {
  // A copy is kept, and `level()` is derived from it: a `levelIndex` of 4 is level 5. It must be
  // in place before `Setup`.
  _state.gameplaySetupData = gameplaySetupData;
}

void GameplayAnalytics::SetDependency(PowerupController& powerupController) {
  _state.powerupController = powerupController;
}

void GameplayAnalytics::Setup() {
  // The state still holds the previous end here. If that was at level 5, a start at level 5 is a
  // retry and one at level 6 is not.
  const bool isRetry = level() == outOfPlay().GetOutOfPlayLevelIndex();
  const Reason reason = outOfPlay().GetReason();
  // Comes before the two log calls, because the block they append must already carry this
  // attempt's number and retry fields.
  eventParams().OnSetup({.isRetry = isRetry, .retryReason = reason});
  if (isRetry) LogEvent(Make<MatchRetryEvent>(RetryAfter(reason)));
  LogEvent(Make<LevelStartEvent>());
  // Replaced last, since the retry check and the reason above come from the old event. The new
  // level gets its own object, and whoever still holds the old one keeps it unchanged.
  _state.analyticsEventState = {};
}

// The board and the set-up record go in before `Setup`, which reads the level from the record and
// the board's state through the block.
void GameplayAnalytics::StartLevel(BlockGridController& board, const GameplaySetupData& setupData) {
  Reset();
  SetDependency(board);
  SetDependency(setupData);
  Setup();
}

// Also runs at each level start, through `Reset`. It leaves `_state` alone, because the `Setup`
// that follows still needs the last end.
void GameplayAnalytics::Dispose() {
  if (_state.powerupController) {
    _state.powerupController->events().OnPowerupUsed.Unsubscribe(*this, &GameplayAnalytics::OnPowerupActivated);
    _state.powerupController->events().OnBulkBuyPowerup.Unsubscribe(*this, &GameplayAnalytics::OnBulkBuyPowerup);
  }
  if (_gameplay) _gameplay->events().OnDisposed.Unsubscribe(*this, &GameplayAnalytics::Dispose);
}

// The out-of-play event writes its reason into its parameters as they are read, so they are read here.
void GameplayAnalytics::LogEvent(const AnalyticsEventRef& gameplayEvent) {
  // The block is added before publishing, so handlers on the bus see it. An event with null
  // parameters is logged without it.
  if (const auto params = gameplayEvent->EventParams()) eventParams().AppendTo(*params);
  _analyticsProvider->LogEvent(gameplayEvent, true);
}

void GameplayAnalytics::OnLevelInPlay() { LogEvent(Make<LevelInPlayEvent>({.step = LevelInPlayEvent::Step::Start})); }

void GameplayAnalytics::OnLevelRestartFromPausePopup() {
  LogEvent(Make<MatchRetryEvent>({How::pause_popup, Why::manually}));
}

void GameplayAnalytics::OnBulkBuyPowerup(const IdentityRef& identity) {
  // What is paid is the resource, and what is bought is the reason: a pack of 3 for 100 coins
  // gives an amount of 100 and a reason amount of 3. The power-up controller must be set by then.
  const PowerupProfileRef profile = _state.powerupController->GetPowerupCurrentData(identity).profile;
  LogEvent(Make<ResourceEvent>({
      .resource_id = engine::EnumName(profile->purchaseResourceType),
      .amount = profile->bulkPrice(),
      .reason = engine::EnumName(profile->resourceType),
      .reason_amount = profile->bulkBuyCount,
      .current_balance = ResourceManager::Instance()->GetResourceAmount(profile->purchaseResourceType),
      .action = ResourceEvent::Action::spend,
  }));
}

// Every power-up is reported alike, and without the gameplay block.
void GameplayAnalytics::OnPowerupActivated(const IdentityRef&) {
  const MainMission mission{.level = kPowerupMissionLevel, .attempt = MainMission::Current().attempt};
  LogAnalytics(PowerUpUsedEvent(PowerUpUsedEvent::OneUse("extra_moves", mission)));
}

void GameplayAnalytics::OnGameEnded(const GameEndData& data) {
  if (const auto reason = OutOfPlayReason(data.reason)) outOfPlay().SetReason(*reason);
  outOfPlay().SetOutOfPlayLevelIndex(level());
  // Kept for `OnGameRevived`, which reports this end as the cause of the revive.
  _cachedGameEndData = data;
  // The shared object itself is logged. If the level ends again after a revive, the same event
  // goes out once more with its reason updated.
  LogEvent(_state.analyticsEventState.levelOutOfPlayEvent);
}

void GameplayAnalytics::OnGameRevived(const ReviveDataRef& reviveData) {
  const std::string how = engine::EnumName(reviveData->reviveReason());
  // Recorded before logging, so the revive event already counts this revive: the first one carries
  // a "revive_count" of 1.
  eventParams().AddToReviveHistory(how);
  LogEvent(Make<MatchReviveEvent>({.how = how, .why = engine::EnumName(_cachedGameEndData.reason)}));
}

GameplayEventParams& GameplayAnalytics::eventParams() {
  // Made at first use and not in the constructor, because the block reads the board as soon as it
  // is built. Later calls return the same block, which keeps the revive history.
  if (!_eventParams) _eventParams.emplace(*this);
  return *_eventParams;
}

}  // namespace com::Vantrel
