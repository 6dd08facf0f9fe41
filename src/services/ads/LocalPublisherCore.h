#pragma once

#include "services/ads/IPublisherCore.h"

namespace com::Vantrel {

class LocalPublisherAds;
class LocalQuillonSdk;

/// Stands in for the start-up of the publisher's SDK. It takes one step a frame: each module, the core itself, the
/// second mediation SDK, and last the ads.
class LocalPublisherCore final : public IPublisherCore {
 public:
  LocalPublisherCore(LocalQuillonSdk& quillon, LocalPublisherAds& ads) : _quillon(quillon), _ads(ads) {}

  /// Once a frame.
  void Tick();
  bool IsStarting() const { return _nextStep != Step::Done; }
  void ReportInitialized() { _events.onInitialized.Raise(); }

  const Events& events() const override { return _events; }
  int moduleCount() const override;

 private:
  enum class Step { SettingsModule, ConsentModule, AnalyticsModule, AdsModule, Core, Quillon, Ads, Done };

  LocalQuillonSdk& _quillon;
  LocalPublisherAds& _ads;
  Events _events;
  Step _nextStep = Step::SettingsModule;
};

}  // namespace com::Vantrel
