#include "services/LocalServicesClock.h"

#include "engine/system/Time.h"
#include "services/LocalServices.h"

namespace com::Vantrel {

void LocalServicesClock::OnUpdate() {
  _services.adMediation.Tick();
  _services.publisherCore.Tick();
  if (_services.video.IsShowing()) _services.video.Advance(engine::Time::RealDelta());
}

// While the video pauses the game, its clock stands still: the video needs every frame.
bool LocalServicesClock::IsMoving() const {
  return _services.adMediation.IsBusy() || _services.publisherCore.IsStarting() || _services.video.IsShowing();
}

}  // namespace com::Vantrel
