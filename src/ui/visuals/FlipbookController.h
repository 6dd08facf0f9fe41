#pragma once

#include "core/Engine.h"

namespace engine {
struct Material;
}

namespace com::Vantrel {

/// Plays the frames of its image, whose sprite is a sheet and whose material has the flipbook effect.
class FlipbookController final : public Component {
 public:
  struct Config {
    bool playOnStart = true;
    bool loop = true;
    float width = 1;  ///< frames across the sheet
    float height = 1;
    float speed = 30;  ///< frames per second
    float maxFrames = 1;
    Vec2 direction{1, 1};
  };

  Config& config() { return _config; }
  bool isPlaying() const { return _isPlaying; }

  /// Resumes. One that does not loop and has ended needs `Restart`.
  void Play();
  void Pause();
  void Stop();
  void Restart();
  void SetShaderProperties(float width, float height, float speed, float maxFrames, Vec2 direction);

 private:
  void OnStart() override;
  void OnUpdate() override;
  double NextChange() const override { return _isPlaying ? engine::Time::Now() : engine::Time::kNever; }

  engine::Material& material() const;
  float animationDuration() const { return _config.maxFrames / _config.speed; }
  void WriteSheetLayout() const;
  void ShowTime(double seconds) const;

  Config _config;
  bool _isPlaying = false;
  double _startTime = 0;
  double _pausedTime = 0;
};

}  // namespace com::Vantrel
