#pragma once

#include <string>

#include "core/Engine.h"

namespace com::Vantrel {

/// A bar whose fill eases towards its value, with an optional text.
class LoadingBar final : public Component {
 public:
  struct Config {
    bool showValueAsPercentage = false;
    std::string textFormat = {};  ///< {0} is the value and {1} the maximum
    float smoothSpeed = 5;
  };

  struct References {
    Handle<Transform> fillRectTransform;  ///< stretched over the container
    Handle<engine::Text> progressText;
    Handle<Transform> containerRectTransform;
  };

  struct State {
    float currentValue = 0;
    float maxValue = 100;
    float normalizedValue = 0;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  /// A maximum of 0 or less counts as 1.
  void SetValues(float current, float max);
  /// Places the fill at once and leaves the text alone.
  void SetNormalizedValue(float value);
  void Reset();

 private:
  void OnEnable() override;

  void StartFilling();
  engine::Routine Fill();
  void PlaceFill(float fraction);
  void RefreshText();

  Config _config;
  References _references;
  State _state;
  engine::RoutineHandle _animationCoroutine;
  float _visualValue = 0;
  float _targetValue = 0;
};

}  // namespace com::Vantrel
