#pragma once

#include <string_view>

#include "core/Engine.h"

namespace com::Vantrel {

/// Base of a component that, while enabled, pays the reward of one placement.
class RewardReceiver : public Component {
 protected:
  explicit RewardReceiver(std::string_view placementName) : _placementName(placementName) {}

  virtual void Pay() = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;

  void OnRewarded(std::string_view placementName);

  std::string_view _placementName;
};

}  // namespace com::Vantrel
