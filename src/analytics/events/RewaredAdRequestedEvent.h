#pragma once

#include "analytics/events/AdEvent.h"

namespace com::Vantrel {

/// The player asked for a rewarded video.
class RewaredAdRequestedEvent final : public AdEvent {
 public:
  struct EventData {
    AddEventData adEventData;
    std::string resource_type;
    std::string resource_id;
    /// How much the video would pay.
    int amount = 0;

    AddEventData base_event_data() const { return adEventData; }
    std::string EventName() const { return "requested" + adEventData.EventName(); }
    ParamDictionary ParamsMapping() const;
  };

  explicit RewaredAdRequestedEvent(EventData eventData);
};

}  // namespace com::Vantrel
