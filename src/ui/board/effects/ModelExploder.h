#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/bus/GlobalMessageSystem.h"

namespace engine {
class Collider;
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace com::Vantrel {

struct GameWinMessage;

/// Blows a model apart in waves when the game is won, and puts it back together each time it is enabled.
class ModelExploder final : public Component, public IMessageHandler<GameWinMessage> {
 public:
  enum class PhaseGroupingMethod { Random, ByDistance, ByLayer, ByHierarchy };
  BOOST_DESCRIBE_NESTED_ENUM(PhaseGroupingMethod, Random, ByDistance, ByLayer, ByHierarchy)

  /// Lengths are in metres and times in seconds. `Init` fills in what is left at 0, but for the lifetime and the fade.
  struct Config {
    float explosionForce = 0;
    float explosionRadius = 0;
    float upwardModifier = 0;
    float explosionTorque = 0;
    float pieceLifetime = 0;  ///< 0 keeps the pieces for good
    float fadeDuration = 0;
    int explosionPhases = 0;
    float phaseDelay = 0;
    PhaseGroupingMethod phaseGroupingMethod = PhaseGroupingMethod::Random;
    float phaseForceMultiplier = 0;  ///< each wave's strength over that of the one before

    BOOST_DESCRIBE_CLASS(Config, (),
                         (explosionForce, explosionRadius, upwardModifier, explosionTorque, pieceLifetime, fadeDuration,
                          explosionPhases, phaseDelay, phaseGroupingMethod, phaseForceMultiplier),
                         (), ())
  };

  struct References {
    Handle<Transform> modelParent;  ///< all below it are pieces; the component's own transform unless set
    Handle<engine::ParticleSystem> explosionEffect;
    Handle<engine::AudioSource> explosionSound;
  };

  struct Piece {
    Handle<Transform> transform;
    Vec3 originalPosition;
    engine::Quat originalRotation;
    Handle<SceneObject> originalParent;
    Handle<engine::RigidBody> rigidbody;
    Handle<engine::Collider> collider;
    Handle<engine::MeshRenderer> renderer;
    int phase = 0;
  };

  struct State {
    std::vector<Piece> modelPieces;
    bool isExploded = false;
    bool isResetting = false;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  void Init();
  void CachePieces();
  void AssignPiecesToPhases();

  void HandleMessage(const GameWinMessage&) override { ExplodeModel(); }
  /// Once, until the model is reset.
  void ExplodeModel();
  void ResetModel();

 private:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;

  void ApplyDefaults();
  engine::Routine ExplodeInPhases();
  void PlayBlast(Vec3 center);
  void Launch(Piece& piece, Vec3 center, float multiplier);
  engine::Routine FadeOut(Handle<engine::MeshRenderer> renderer);

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
