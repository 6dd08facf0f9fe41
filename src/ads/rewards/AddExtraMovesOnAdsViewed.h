#pragma once

#include "ads/Placements.h"
#include "ads/rewards/RewardReceiver.h"

namespace com::Vantrel {

class LevelMovesCounter;

class AddExtraMovesOnAdsViewed final : public RewardReceiver {
 public:
  struct References {
    Handle<LevelMovesCounter> levelMovesCounter;
  };

  AddExtraMovesOnAdsViewed() : RewardReceiver(PLACEMENTS::EXTRAMOVES) {}

  References& references() { return _references; }

  /// The moves without a video, and without the event that reports one.
  void AddMoves();

 private:
  void Pay() override;

  References _references;
};

}  // namespace com::Vantrel
