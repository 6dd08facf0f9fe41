/*
 * Couples the details of an unlocked box with the event name and mapping that EventBase is given.
 */
#pragma once

#include "analytics/EventBase.h"
#include "puzzle/model/BlockEnums.h"

namespace com::Vantrel {

/// A new box came into play.
class BoxUnlockedEvent final : public EventBase {
 public:
  // Fields left unset are still sent: the type under the name of BoxType::None, numbers as 0 and
  // texts as empty.
  struct EventData {
    std::string boxId;
    std::string boxName;
    BoxType boxType = BoxType::None;
    int unlockedLevel = 0;
    int rewardCount = 0;
    std::string rewardType;
    std::string source;

    std::string EventName() const { return "box_unlocked"; }
    ParamDictionary ParamsMapping() const;
  };

  explicit BoxUnlockedEvent(EventData data);
};

}  // namespace com::Vantrel
