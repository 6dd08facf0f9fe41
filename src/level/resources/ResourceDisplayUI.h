#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/tween/Tween.h"
#include "level/resources/ResourceType.h"

namespace com::Vantrel {

/// A label that shows one resource, and counts from the old amount to the new whenever it changes.
class ResourceDisplayUI final : public Component {
 public:
  struct Config {
    ResourceType resourceType = ResourceType::Coins;
    float countDuration = 1;
    std::string displayFormat = {};  ///< {0} is the amount
    engine::Ease easingType = engine::Ease::OutQuad;
    BOOST_DESCRIBE_CLASS(Config, (), (resourceType, countDuration, displayFormat, easingType), (), ())
  };

  struct References {
    Handle<engine::Text> valueText;
  };

  struct State {
    int displayValue = 0;
    int targetValue = 0;
    bool isAnimating = false;
    engine::Tween currentTween;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  /// Counts by a random step, to try out the look. The store is not touched.
  void TestRandomCount();

 private:
  void OnCreate() override;

  void OnResourceChanged(ResourceType type, int previousAmount, int newAmount);
  void Count(int from, int to);
  void FinishCounting();
  void Show(int value);

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
