/*
 * Keeps the live particles in one vector, in world space, so they no longer follow the object once
 * emitted. `Play` emits the burst and switches the steady emission on. `OnSimulate` then ages,
 * moves, removes and adds particles, and `Draw` derives size and opacity from age alone.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/draw/DrawContext.h"
#include "engine/scene/Transform.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

/// The last part of a particle's life, over which it fades.
constexpr float kFadingShare = 0.6f;

float Within(Vec2 range) { return Random().Float(range.x, range.y); }

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleSystem::Play() {
  if (!IsRunning()) return;
  for (int i = 0; i < _settings.burst; ++i) Emit();
  _isEmitting = _settings.rate > 0;
}

void ParticleSystem::Draw(DrawContext& context) const {
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // Half the picture's width as a rotated vector. Size 40 with growth 3 at half of its life
    // gives 40 * 2 / 2 = 40 units from the centre to each side.
    const Vec2 right = Direction(particle.angle) * particle.size * glm::mix(1.0f, _settings.growth, life) / 2.0f;
    const Vec2 up(-right.y, right.x);
    const Vec2 center = particle.position;
    // Opacity is full until 0.4 of the life has passed, half at 0.7, and reaches zero at the end.
    context.DrawSprite(_settings.sprite.get(),
                       {center - right - up, center - right + up, center + right + up, center + right - up},
                       particle.color.WithAlpha(particle.color.a * Clamp01((1 - life) / kFadingShare)));
  }
}

void ParticleSystem::OnEnable() {
  if (_settings.playsOnEnable) Play();
}

void ParticleSystem::OnSimulate() {
  if (!IsMoving()) return;
  const float seconds = Time::Delta();
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity += _settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Removal comes before emission, so a new particle is first drawn at age 0, where it started.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // The fraction carries over between frames. At 10 per second and steps of 0.04 seconds, 0.4 is
  // added each time: the third step reaches 1.2, emits one and keeps 0.2.
  if (_isEmitting) _owed += _settings.rate * seconds;
  for (; _owed >= 1; --_owed) Emit();
}

void ParticleSystem::OnDisable() {
  Stop();
  _particles.clear();
}

void ParticleSystem::Emit() {
  const Rect area = transform().rect();
  const Vec3 start{Within({area.min.x, area.max.x}), Within({area.min.y, area.max.y}), 0};
  const Vec2 heading = Direction(transform().angle() + Within(_settings.heading));
  _particles.push_back({.position = transform().ToWorld(start),
                        .velocity = heading * Within(_settings.speed),
                        .color = _settings.startColor,
                        .size = Within(_settings.size),
                        .angle = Within({0, 360}),
                        .spin = Within(_settings.spin),
                        .lifetime = Within(_settings.lifetime)});
}

}  // namespace engine
