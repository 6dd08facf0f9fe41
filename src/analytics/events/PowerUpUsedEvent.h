#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

struct MainMission;

/// The player used a hint or got extra moves.
class PowerUpUsedEvent final : public EventBase {
 public:
  struct EventData {
    std::string powerup_id;
    int resource_amount = 0;
    std::string mission_type;
    std::string mission_name;
    /// Not sent.
    std::string featureName;
    int mission_id = 0;
    int mission_attempt = 0;
    /// How the player came by it.
    std::string source;
    /// What it was spent on.
    std::string sink;

    std::string EventName() const { return "powerup_used"; }
    ParamDictionary ParamsMapping() const;
  };

  explicit PowerUpUsedEvent(EventData data);

  /// One use in that mission, reported as paid for by a video, whatever really paid for it.
  static EventData OneUse(std::string powerupId, const MainMission& mission);
};

}  // namespace com::Vantrel
