#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class BlocksGridValidator;

/// Every ten seconds, shakes the board and throws one placed box back into the tray.
class EarthQuake final : public Component {
 public:
  struct Config {
    int shakeStrength = 0;
    int maxShakeIntensity = 0;  ///< the shake's vibrato
    int shakeDuration = 0;      ///< seconds; the box is thrown half-way through
    BOOST_DESCRIBE_CLASS(Config, (), (shakeStrength, maxShakeIntensity, shakeDuration), (), ())
  };

  struct References {
    Handle<BlocksGridValidator> gridValidator;
    Handle<Transform> shakeTransform;
    Handle<SceneObject> earthquakeVisuals;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  /// Starts the count to the next quake afresh.
  void Initialize();
  /// No more quakes begin. One that is under way still throws its box.
  void ResetEarthquake();
  void TriggerEarthQuake();
  static void StartPulsing(Transform& target);

 private:
  engine::Routine QuakeRegularly();
  engine::Routine Quake();
  void Shake();
  void ThrowBoxBack();
  void HideVisuals();

  Config _config;
  References _references;
  engine::RoutineHandle _earthquakeLoop;
};

}  // namespace com::Vantrel
