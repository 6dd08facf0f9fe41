/*
 * Ties the free-coins placement to its payment; the base subscribes and compares names.
 */
#pragma once

#include "ads/Placements.h"
#include "ads/rewards/RewardReceiver.h"

namespace com::Vantrel {

class FreeCoinsOnAdsViewed final : public RewardReceiver {
 public:
  FreeCoinsOnAdsViewed() : RewardReceiver(PLACEMENTS::FREE_COINS) {}

 private:
  void Pay() override;
};

}  // namespace com::Vantrel
