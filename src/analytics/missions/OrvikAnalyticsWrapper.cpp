/*
 * Reports a shown video through the service after merging its mission into the extra data. The
 * merged dictionary is local, so the pointer handed over is valid only until the call returns.
 */
#include "analytics/missions/OrvikAnalyticsWrapper.h"

#include "services/ParamDictionary.h"

namespace com::Vantrel::OrvikAnalyticsWrapper {

void RewardVideoShowWithMissionData(IMissionAnalytics& missionAnalytics, const std::string& placement,
                                    const std::string& adProvider, int levelNum, const std::string& missionType,
                                    const std::string& missionName, int missionId, int missionAttempt,
                                    const ParamDictionary* additionalData) {
  ParamDictionary extra = additionalData ? *additionalData : ParamDictionary();
  // Set after the copy, so the arguments win over entries of the same name in `additionalData`.
  extra.Set("mission_type", missionType);
  extra.Set("mission_name", missionName);
  extra.Set("mission_id", missionId);
  extra.Set("mission_attempt", missionAttempt);
  missionAnalytics.RewardVideoShown(placement, adProvider, levelNum, &extra);
}

}  // namespace com::Vantrel::OrvikAnalyticsWrapper
