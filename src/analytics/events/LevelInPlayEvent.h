#pragma once

#include "analytics/EventBase.h"

namespace com::Vantrel {

/// A step of play: the start of the game, each movement of a dragged box, or a filled board.
class LevelInPlayEvent final : public EventBase {
 public:
  struct EventData {
    enum class Step { Start, BlockPicked, LinesCleared, LineClearedCombo, SpecialUsed, Revived, Completed };
    BOOST_DESCRIBE_NESTED_ENUM(Step, Start, BlockPicked, LinesCleared, LineClearedCombo, SpecialUsed, Revived,
                               Completed)

    Step step = Step::Start;
    /// Tells apart the steps of one kind.
    int stepIndex = 0;
    /// How many boxes the player has picked up.
    int placeablePickCount = 0;

    std::string stepType() const;
    std::string EventName() const { return "level_in_play"; }
    ParamDictionary ParamsMapping() const;
  };
  using Step = EventData::Step;

  explicit LevelInPlayEvent(EventData data);
};

}  // namespace com::Vantrel
