#pragma once

#include <string>

#include "level/tracking/GameplayTrackerPresentation.h"

namespace com::Vantrel {

/// As "25:00:09": the hours do not wrap at a day.
std::string FormatPlayTime(float seconds);

/// One level's line in the statistics panel.
class LevelStatsRow final : public Component {
 public:
  struct References {
    Handle<engine::Text> levelNumber;
    Handle<engine::Text> attempts;
    Handle<engine::Text> successRate;
    Handle<engine::Text> totalTime;
  };

  References& references() { return _references; }

  void Show(const GameplayTrackerPresentation::LevelStats& stats);

 private:
  References _references;
};

}  // namespace com::Vantrel
