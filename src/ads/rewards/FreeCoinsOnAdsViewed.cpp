/*
 * Pays 100 coins for each rewarded video, claimed under the placement's own name.
 */
#include "ads/rewards/FreeCoinsOnAdsViewed.h"

#include "level/resources/Coins.h"

namespace com::Vantrel {
namespace {

constexpr int kCoins = 100;

}  // namespace

void FreeCoinsOnAdsViewed::Pay() { ClaimCoins(kCoins, PLACEMENTS::FREE_COINS); }

}  // namespace com::Vantrel
