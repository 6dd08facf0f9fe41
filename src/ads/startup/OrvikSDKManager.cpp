/*
 * Logs the start-up of the publisher's core, its modules and a further SDK. OnCreate makes the
 * subscriptions; the two completion handlers each unsubscribe after their first call, while the
 * module handler stays on to count.
 */
#include "ads/startup/OrvikSDKManager.h"

#include <cmath>

namespace com::Vantrel {

void OrvikSDKManager::OnCreate() {
  _core.events().onInitialized.Subscribe(*this, &OrvikSDKManager::OnCoreInitialized);
  // Read before modules are listened for, since each progress figure is divided by it.
  _totalModules = _core.moduleCount();
  _core.events().onModuleInitialized.Subscribe(*this, &OrvikSDKManager::OnModuleInitialized);
  _quillon.onSdkInitialized().Subscribe(*this, &OrvikSDKManager::OnQuillonInitialized);
}

void OrvikSDKManager::OnCoreInitialized() {
  engine::Log("Orvik Core initialization completed");
  _core.events().onInitialized.Unsubscribe(*this);
}

void OrvikSDKManager::OnModuleInitialized(const IPublisherCore::Module& sdkModule) {
  // Counts this module first, so the third of four gives 0.75 and logs 75%. Without the casts,
  // integer division would give 0 until the last one.
  const float progress = static_cast<float>(++_initializedModules) / static_cast<float>(_totalModules);
  engine::Log("Module initialized: {} - Progress: {}%", engine::TypeName(typeid(sdkModule)),
              std::round(progress * 100));
}

void OrvikSDKManager::OnQuillonInitialized(const IQuillonSdk::Configuration&) {
  engine::Log("{} SDK initialization completed", IQuillonSdk::kName);
  _quillon.onSdkInitialized().Unsubscribe(*this);
}

}  // namespace com::Vantrel
