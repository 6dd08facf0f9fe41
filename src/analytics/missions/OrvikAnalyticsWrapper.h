#pragma once

#include "services/IMissionAnalytics.h"

namespace com::Vantrel::OrvikAnalyticsWrapper {

/// Reports a shown video with its mission added to a copy of `additionalData`, which may be null.
void RewardVideoShowWithMissionData(IMissionAnalytics& missionAnalytics, const std::string& placement,
                                    const std::string& adProvider, int levelNum, const std::string& missionType,
                                    const std::string& missionName, int missionId, int missionAttempt,
                                    const ParamDictionary* additionalData);

}  // namespace com::Vantrel::OrvikAnalyticsWrapper
