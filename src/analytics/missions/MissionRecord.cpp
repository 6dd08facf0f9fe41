/*
 * Lays the record out as flat event parameters on top of the global ones, so that it can be logged
 * like any other event. The extra data and the power-up's name are not among them.
 */
#include "analytics/missions/MissionRecord.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/EventGlobalParams.h"
#include "analytics/ValueText.h"

namespace com::Vantrel {

std::shared_ptr<IAnalyticsEventParams> MissionRecord::EventParams() const {
  auto params = std::make_shared<EventGlobalParams>();
  params->Add("eventType", engine::EnumName(eventType));
  params->Add("isTutorial", mission.isTutorial);
  params->Add("missionAttempt", mission.attempt);
  params->Add("missionID", mission.id);
  params->Add("missionName", mission.name);
  params->Add("missionType", mission.type);
  // Optional texts go through TextOrNull, so their keys are added even when the record has no such
  // text.
  params->Add("featureName", TextOrNull(featureName));
  params->Add("featureType", TextOrNull(featureType));
  params->Add("userScore", userScore);
  params->Add("stepType", TextOrNull(stepType));
  params->Add("failReason", TextOrNull(failReason));
  // Only the reward's name is given, not its type or amount.
  params->Add("rewardName", reward ? reward->name : ANALYTICS_CONSTANTS::NoReward);
  params->Add("totalMovesUsed", totalMovesUsed);
  params->Add("totalRevivesUsed", totalRevivesUsed);
  params->Add("levelDuration", levelDuration);
  params->Add("isLevelCompleted", isLevelCompleted);
  return params;
}

}  // namespace com::Vantrel
