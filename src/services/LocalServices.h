#pragma once

#include "services/LocalAnalyticsClient.h"
#include "services/LocalMissionAnalytics.h"

namespace com::Vantrel {

/// The stand-ins for every outside service. The scene hands each component the interface that it needs.
struct LocalServices {
  LocalAnalyticsClient analyticsClient;
  LocalMissionAnalytics missionAnalytics;
};

}  // namespace com::Vantrel
