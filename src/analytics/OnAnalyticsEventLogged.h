/*
 * Carries a logged analytics event over the message bus as an AnalyticsEventRef, and describes
 * that member so that reflection can reach it.
 */
#pragma once

#include "analytics/IAnalyticsEvent.h"
#include "core/bus/GameMessage.h"

namespace com::Vantrel {

struct OnAnalyticsEventLogged final : Message<OnAnalyticsEventLogged> {
  explicit OnAnalyticsEventLogged(AnalyticsEventRef analyticsEvent) : analyticsEvent(std::move(analyticsEvent)) {}

  AnalyticsEventRef analyticsEvent;

  BOOST_DESCRIBE_CLASS(OnAnalyticsEventLogged, (), (analyticsEvent), (), ())
};

}  // namespace com::Vantrel
