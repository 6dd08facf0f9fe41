/*
 * Plays one fixed mission straight into the analytics service: a start, three steps and a
 * completion, with the score rising from 100 to 130. The order matters, since the calls stand for
 * a single attempt.
 */
#include "analytics/missions/FakeOrvikAnalyticsTest.h"

#include "analytics/AnalyticsConstants.h"
#include "services/IMissionAnalytics.h"
#include "services/ParamDictionary.h"

namespace com::Vantrel {

void FakeOrvikAnalyticsTest::TriggerOrvikEventsForValidation() {
  using namespace ANALYTICS_CONSTANTS;
  const Mission mission{.type = MainType, .name = "Level 1", .id = "main_1", .attempt = 1};
  const MissionReward reward{.name = RewardName, .type = RewardType, .amount = 50};
  // Every call gets a pointer to this empty dictionary, not null, and the dictionary outlives them
  // all.
  const ParamDictionary extra;

  _missionAnalytics.MissionStarted(mission, &extra);
  _missionAnalytics.MissionStep(mission, 100, &extra, reward, FtueStep);
  _missionAnalytics.MissionStep(mission, 110, &extra, reward, "revive");
  _missionAnalytics.MissionStep(mission, 120, &extra, reward, SoftFailStep);
  _missionAnalytics.MissionCompleted(mission, 130, &extra, reward);
  engine::Log("Sent basic OrvikAnalytics events for SDK validation.");
}

}  // namespace com::Vantrel
