#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// What every ad event says about its ad. Its name is the ending of theirs.
struct AddEventData {
  enum class AdType { rewarded_video };
  BOOST_DESCRIBE_NESTED_ENUM(AdType, rewarded_video)

  enum class AdSource { OrvikAds, LevelPlay };
  BOOST_DESCRIBE_NESTED_ENUM(AdSource, OrvikAds, LevelPlay)

  /// Where in the game the ad was offered.
  std::string ad_placement;
  AdType ad_type = AdType::rewarded_video;
  /// The service that filled it, by number.
  AdSource ad_source = AdSource::OrvikAds;

  std::string EventName() const { return "_ad"; }
  ParamDictionary ParamsMapping() const;
};
BOOST_DESCRIBE_STRUCT(AddEventData, (), (ad_placement, ad_type, ad_source, EventName, ParamsMapping))

/// Base of the events whose record begins with an `AddEventData`.
class AdEvent : public EventBase {
 protected:
  using EventBase::EventBase;
};

}  // namespace com::Vantrel
