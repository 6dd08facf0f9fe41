#pragma once

#include "core/Engine.h"
#include "services/ads/IPublisherCore.h"
#include "services/ads/IQuillonSdk.h"

namespace com::Vantrel {

/// Writes each step of the publisher SDK's start-up to the log.
class OrvikSDKManager final : public Component {
 public:
  OrvikSDKManager(const IPublisherCore& core, const IQuillonSdk& quillon) : _core(core), _quillon(quillon) {}

 private:
  void OnCreate() override;

  void OnCoreInitialized();
  void OnModuleInitialized(const IPublisherCore::Module& sdkModule);
  void OnQuillonInitialized(const IQuillonSdk::Configuration&);

  const IPublisherCore& _core;
  const IQuillonSdk& _quillon;
  int _totalModules = 0;
  int _initializedModules = 0;
};

}  // namespace com::Vantrel
