/*
 * Gives the hint by having hintPlaceable place a random box.
 */
#include "ads/rewards/GetHintByWatchingAds.h"

#include "mechanics/hints/HintPlaceable.h"

namespace com::Vantrel {

void GetHintByWatchingAds::GetHint() { _references.hintPlaceable->PlaceRandomBox(); }

}  // namespace com::Vantrel
