#pragma once

#include <optional>
#include <vector>

#include "analytics/events/LevelOutOfPlayEvent.h"
#include "engine/base/Handle.h"

namespace com::Vantrel {

class GameplayAnalytics;

/// The block of parameters that closes every event logged through the gameplay analytics. Its values are read afresh
/// each time it is appended: "level" and "isHard" from the owner's set-up record, "blockGridStatus" from the owner's
/// board, "attempt_number" from the store, and the rest from the record below.
class GameplayEventParams final : public IAnalyticsEventParams {
 public:
  struct SetupArgs {
    bool isRetry = false;
    LevelOutOfPlayEvent::Reason retryReason = LevelOutOfPlayEvent::Reason::invalid;
  };

  class GamePlayEventData final {
   public:
    /// Level, hardness and board are read from the owner. Without one, reading them throws.
    explicit GamePlayEventData(const GameplayAnalytics* analytics = nullptr);

    bool is_retry = false;
    std::string previous_level_end_reason;
    engine::LocalTime gameStartTime;

    void Reset();
    void SetIsRetry(bool value, std::string reason);
    void AddToReviveHistory(std::string reviveReason) { _reviveHistory.push_back(std::move(reviveReason)); }
    /// Counts an attempt at the level. False when it is the first.
    bool TryIncrementAttemptCounter() const;

    int level() const;
    bool isHard() const;
    bool is_gameplay_event() const { return true; }
    const std::vector<std::string>& reviveHistory() const { return _reviveHistory; }
    int revive_count() const { return static_cast<int>(_reviveHistory.size()); }
    bool was_revived() const { return !_reviveHistory.empty(); }
    std::optional<std::string> latest_revive_reason() const;
    int attempt_number() const;
    std::string playId() const;
    std::string blockGridStatus() const;

    std::string EventName() const { return "gameplay_event"; }
    ParamDictionary ParamsMapping() const;

   private:
    std::string AttemptKey() const;

    engine::Handle<const GameplayAnalytics> _analytics;
    std::vector<std::string> _reviveHistory;
  };

  /// The owner must have its board already.
  explicit GameplayEventParams(const GameplayAnalytics& analytics);

  void RefreshParams();
  /// Refreshes the block, then sets each of its keys in the event's parameters.
  void AppendTo(IAnalyticsEventParams& eventParams);
  void OnSetup(SetupArgs args);
  void AddToReviveHistory(std::string reviveReason) { _gamePlayEventData.AddToReviveHistory(std::move(reviveReason)); }
  void Reset() { _gamePlayEventData.Reset(); }

  const GamePlayEventData& gamePlayEventData() const { return _gamePlayEventData; }

 private:
  GamePlayEventData _gamePlayEventData;
};

}  // namespace com::Vantrel
