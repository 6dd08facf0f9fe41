/*
 * Shows one truck chosen by the board's width and passes the effect calls on to it.
 * SetTruckForTheLevel has to come first, since it sets the active truck that the other calls use.
 * Departure is also started by the moves counter, when all boxes are placed.
 */
#include "mechanics/trucks/TruckSetup.h"

#include "level/LevelMovesCounter.h"
#include "mechanics/trucks/Truck.h"

namespace com::Vantrel {

void TruckSetup::SetTruckForTheLevel(int gridSize) {
  HideAllTrucks();
  const Handle<SceneObject> truck = TruckFor(gridSize);
  if (!truck) return;
  truck->SetActive(true);
  _activeTruck = truck->Find<Truck>();
}

void TruckSetup::PlayArrivalEffects() {
  if (_activeTruck) _activeTruck->PlayArrivalEffects();
}

void TruckSetup::PlayDepartureEffects() {
  if (_activeTruck) _activeTruck->PlayDepartureEffects();
}

void TruckSetup::OnTruckReached() {
  if (_activeTruck) _activeTruck->Reset();
}

void TruckSetup::OnEnable() {
  _references.levelMovesCounter->events().OnAllBoxesPlaced.Subscribe(*this, &TruckSetup::PlayDepartureEffects);
}

void TruckSetup::OnDisable() {
  if (_references.levelMovesCounter) _references.levelMovesCounter->events().OnAllBoxesPlaced.Unsubscribe(*this);
}

void TruckSetup::HideAllTrucks() {
  for (const auto& truck :
       {_references.truck_3X3, _references.truck_5X5, _references.truck_6X7, _references.truck_8X9}) {
    if (truck) truck->SetActive(false);
  }
}

// Widths 3 and 5 have trucks of their own. Any other width below 8, such as 6 or 7, gets the 6X7
// truck, and 8 or more gets the 8X9 one.
Handle<SceneObject> TruckSetup::TruckFor(int gridSize) const {
  if (gridSize == 3) return _references.truck_3X3;
  if (gridSize == 5) return _references.truck_5X5;
  return gridSize < 8 ? _references.truck_6X7 : _references.truck_8X9;
}

}  // namespace com::Vantrel
