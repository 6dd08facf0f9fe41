/*
 * Each tick performs one step of the start-up, in the order of the Step enum, until Done turns
 * further ticks into no-ops.
 */
#include "services/ads/LocalPublisherCore.h"

#include <utility>

#include "services/ads/LocalPublisherAds.h"
#include "services/ads/LocalQuillonSdk.h"

namespace com::Vantrel {
namespace {

struct SettingsModule final : IPublisherCore::Module {};
struct ConsentModule final : IPublisherCore::Module {};
struct AnalyticsModule final : IPublisherCore::Module {};
struct AdsModule final : IPublisherCore::Module {};

}  // namespace

void LocalPublisherCore::Tick() {
  if (_nextStep == Step::Done) return;
  // The step moves on before its event is raised, so handlers see the new state: during the Ads
  // step IsStarting is already false.
  switch (std::exchange(_nextStep, static_cast<Step>(static_cast<int>(_nextStep) + 1))) {
    case Step::SettingsModule: return _events.onModuleInitialized.Raise(SettingsModule());
    case Step::ConsentModule: return _events.onModuleInitialized.Raise(ConsentModule());
    case Step::AnalyticsModule: return _events.onModuleInitialized.Raise(AnalyticsModule());
    case Step::AdsModule: return _events.onModuleInitialized.Raise(AdsModule());
    case Step::Core: return ReportInitialized();
    case Step::Quillon: return _quillon.Start();
    case Step::Ads: return _ads.Start();
    case Step::Done: return;
  }
}

// Relies on the module steps coming first in Step: four precede Core, so its value is 4.
int LocalPublisherCore::moduleCount() const { return static_cast<int>(Step::Core); }

}  // namespace com::Vantrel
