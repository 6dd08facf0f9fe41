#include "mechanics/trucks/Truck.h"

#include "core/FeedbackPlayer.h"
#include "engine/animation/AnimationStates.h"

namespace com::Vantrel {

void Truck::StartEngine() {
  // An arriving truck, too, has first to depart from somewhere. The level loader sounds the arrival itself.
  PlayFeedback(FeedbackType::TruckDeparted);
  _references.arrivalVFX->SetActive(true);
  _references.animator->SetTrigger(kIgnitionTrigger);
}

}  // namespace com::Vantrel
