/*
 * Grants ten extra moves for a watched video, logging the event before the moves are added.
 */
#include "ads/rewards/AddExtraMovesOnAdsViewed.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/MovesAddedEvent.h"
#include "level/LevelMovesCounter.h"

namespace com::Vantrel {
namespace {

constexpr int kMoves = 10;

}  // namespace

// Needs levelMovesCounter to have been set.
void AddExtraMovesOnAdsViewed::AddMoves() { _references.levelMovesCounter->AddMoves(kMoves); }

void AddExtraMovesOnAdsViewed::Pay() {
  LogAnalytics(MovesAddedEvent(kMoves));
  AddMoves();
}

}  // namespace com::Vantrel
