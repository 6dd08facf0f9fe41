/*
 * Ties the hint placement to GetHint, so a rewarded video and a direct call give the same hint.
 */
#pragma once

#include "ads/Placements.h"
#include "ads/rewards/RewardReceiver.h"

namespace com::Vantrel {

class HintPlaceable;

class GetHintByWatchingAds final : public RewardReceiver {
 public:
  struct References {
    // Must be set before the first hint is given.
    Handle<HintPlaceable> hintPlaceable;
  };

  GetHintByWatchingAds() : RewardReceiver(PLACEMENTS::HINT) {}

  References& references() { return _references; }

  /// The hint without a video.
  void GetHint();

 private:
  void Pay() override { GetHint(); }

  References _references;
};

}  // namespace com::Vantrel
