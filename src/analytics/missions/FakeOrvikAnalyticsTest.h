#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class IMissionAnalytics;

/// Sends one made-up mission from start to finish, which the publisher asks for to validate an integration.
class FakeOrvikAnalyticsTest final : public Component {
 public:
  explicit FakeOrvikAnalyticsTest(IMissionAnalytics& missionAnalytics) : _missionAnalytics(missionAnalytics) {}

  void TriggerOrvikEventsForValidation();

 private:
  IMissionAnalytics& _missionAnalytics;
};

}  // namespace com::Vantrel
