#include "services/LocalServicesClock.h"

#include "engine/system/Time.h"
#include "services/LocalServices.h"

namespace com::Vantrel {

void LocalServicesClock::OnUpdate() {
  _services.adMediation.Tick();
  _services.publisherCore.Tick();
  _services.video.Advance(engine::Time::RealDelta());
}

}  // namespace com::Vantrel
