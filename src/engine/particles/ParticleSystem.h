#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Drawable.h"

namespace engine {

/// Emits small pictures from its object's rectangle, along its object's rotation. They fly on in world space, fade
/// towards the end of their life, and vanish when the system is disabled.
class ParticleSystem final : public Drawable {
 public:
  /// Each particle draws its own value from a range (x to y).
  struct Settings {
    SpriteRef sprite = nullptr;
    Color startColor = kWhite;
    int burst = 0;         ///< emitted at once by `Play`
    float rate = 0;        ///< emitted per second after that, until the system is stopped or disabled
    Vec2 lifetime{1};      ///< seconds
    Vec2 speed{100};       ///< units per second
    Vec2 size{40};         ///< units
    Vec2 heading{0, 360};  ///< degrees from the object's right axis
    Vec2 spin{0};          ///< degrees per second
    float growth = 1;      ///< the size at the end over the size at the start
    Vec2 gravity{0};
    bool playsOnEnable = false;
  };

  explicit ParticleSystem(Settings settings) : _settings(std::move(settings)) {}

  void SetStartColor(Color color) { _settings.startColor = color; }
  void Play();
  /// Ends the emission. The particles live out their time.
  void Stop() { _isEmitting = false; }
  /// Whether it emits or has particles left.
  bool IsAlive() const { return _isEmitting || !_particles.empty(); }

  void Draw(DrawContext& context) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnSimulate() override;
  bool IsMoving() const override { return _isEmitting || !_particles.empty(); }
  void OnDisable() override;

  void Emit();

  Settings _settings;
  std::vector<Particle> _particles;
  float _owed = 0;
  bool _isEmitting = false;
};

}  // namespace engine
