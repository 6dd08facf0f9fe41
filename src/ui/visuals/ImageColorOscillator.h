#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// Swings an image's colour between two colours.
class ImageColorOscillator final : public Component {
 public:
  struct Config {
    float oscillationSpeed = 2;  ///< one-way swings per second
    Color startColor{1, 0, 0, 1};
    Color endColor = engine::kWhite;
    bool startOnAwake = true;
  };

  struct References {
    Handle<engine::Image> targetImage;  ///< the object's own image unless set
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  bool isOscillating() const { return _oscillationCoroutine.IsRunning(); }

  void StartOscillation();
  void StopOscillation() { _oscillationCoroutine.Stop(); }
  void ToggleOscillation();
  /// Stops, and gives the image the colour it had at creation.
  void ResetColor();
  void SetOscillationSpeed(float speed);
  void SetOscillationColors(Color startColor, Color endColor);

 private:
  void OnCreate() override;
  void OnDisable() override { StopOscillation(); }

  engine::Routine Oscillate();

  Config _config;
  References _references;
  std::optional<Color> _originalColor;
  engine::RoutineHandle _oscillationCoroutine;
};

}  // namespace com::Vantrel
