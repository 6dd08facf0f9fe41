/*
 * Initialization amounts to raising one event with a fixed configuration, and no started state is
 * kept here.
 */
#pragma once

#include "services/ads/IQuillonSdk.h"

namespace com::Vantrel {

class LocalQuillonSdk final : public IQuillonSdk {
 public:
  const engine::Event<const Configuration&>& onSdkInitialized() const override { return _onSdkInitialized; }

  void Start() { _onSdkInitialized.Raise({"local"}); }

 private:
  engine::Event<const Configuration&> _onSdkInitialized;
};

}  // namespace com::Vantrel
