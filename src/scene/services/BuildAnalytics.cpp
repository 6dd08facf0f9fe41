/*
 * Puts the two analytics components on their layers and gives each the service it reports to, so
 * neither looks one up itself.
 */
#include "analytics/AmplitudeManager.h"
#include "analytics/missions/OrvikAnalyticsLogger.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "services/LocalServices.h"

namespace com::Vantrel {

void BuildAnalytics(SceneBuilder& scene) {
  scene.layers.missionLogger.Add<OrvikAnalyticsLogger>(scene.services.missionAnalytics);
  scene.layers.analyticsDispatcher.Add<AmplitudeManager>(scene.services.analyticsClient);
}

}  // namespace com::Vantrel
