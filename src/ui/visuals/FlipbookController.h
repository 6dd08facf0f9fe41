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
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { _playing.Stop(); }
  /// Shows each picture as its time comes, and waits for the next one on the engine's clock.
  engine::Routine PlayPictures();

  engine::Material& material() const;
  float animationDuration() const { return _config.maxFrames / _config.speed; }
  void WriteSheetLayout() const;
  void ShowTime(double seconds) const;
  /// From a moment of playback, `time`, to the next change of picture or to the end.
  double SecondsToNextPicture(double time) const;

  Config _config;
  bool _isPlaying = false;
  double _startTime = 0;
  double _pausedTime = 0;
  engine::RoutineHandle _playing;
};

}  // namespace com::Vantrel
