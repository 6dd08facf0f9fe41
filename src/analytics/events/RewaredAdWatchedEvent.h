#pragma once

#include "analytics/events/AdEvent.h"

namespace com::Vantrel {

/// The player watched a rewarded video.
class RewaredAdWatchedEvent final : public AdEvent {
 public:
  struct EventData {
    AddEventData adEventData;
    std::string resource_type;
    std::string resource_id;
    /// How much the video paid.
    int amount = 0;
    std::string mission_type;
    std::string mission_name;
    int mission_id = 0;
    int mission_attempt = 0;

    AddEventData base_event_data() const { return adEventData; }
    std::string EventName() const { return "reward_video_show"; }
    ParamDictionary ParamsMapping() const;
  };

  explicit RewaredAdWatchedEvent(EventData eventData);
};

}  // namespace com::Vantrel
