#pragma once

#include "services/LocalAnalyticsClient.h"
#include "services/LocalMissionAnalytics.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalPublisherAds.h"
#include "services/ads/LocalPublisherCore.h"
#include "services/ads/LocalQuillonSdk.h"
#include "services/ads/PlaceholderVideo.h"

namespace com::Vantrel {

/// The stand-ins for every outside service. The scene hands each component the interface that it needs.
struct LocalServices {
  LocalAnalyticsClient analyticsClient;
  LocalMissionAnalytics missionAnalytics;

  PlaceholderVideo video;
  LocalAdMediation adMediation{video};
  LocalPublisherAds publisherAds{video};
  LocalQuillonSdk quillon;
  LocalPublisherCore publisherCore{quillon, publisherAds};
};

}  // namespace com::Vantrel
