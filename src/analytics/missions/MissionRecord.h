#pragma once

#include <optional>

#include "analytics/IAnalyticsEvent.h"
#include "services/IMissionAnalytics.h"

namespace com::Vantrel {

/// One of the game's events in the publisher's terms: which call to make, and with what.
struct MissionRecord final : IAnalyticsEvent {
  enum class EventType {
    Default,  ///< no call
    MissionStarted,
    MissionStep,
    MissionCompleted,
    MissionFailed,
    MissionAbandoned,
    FeatureUnlocked,
    PowerupUsed,
  };
  BOOST_DESCRIBE_NESTED_ENUM(EventType, Default, MissionStarted, MissionStep, MissionCompleted, MissionFailed,
                             MissionAbandoned, FeatureUnlocked, PowerupUsed)

  EventType eventType = EventType::Default;
  NestedParams additionalData;
  Mission mission;
  std::optional<std::string> featureName;
  std::optional<std::string> featureType;
  std::optional<MissionReward> reward;
  int userScore = 0;
  std::optional<std::string> stepType;
  std::optional<std::string> failReason;
  std::string powerupName;
  int missionIDInNumber = 0;
  int totalMovesUsed = 0;
  int totalRevivesUsed = 0;
  float levelDuration = 0;
  bool isLevelCompleted = false;

  std::string EventName() const override { return "Orvik_Event_" + engine::EnumName(eventType); }
  /// Built afresh at every read, and without "sent_at".
  std::shared_ptr<IAnalyticsEventParams> EventParams() const override;
};

}  // namespace com::Vantrel
