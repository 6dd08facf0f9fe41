/*
 * Remembers where each object below the model's parent sits, throws these pieces outwards in timed
 * waves, and puts them back. Init caches the pieces and their phases, a win message starts the
 * routine that launches one phase after another, and enabling the component resets the model.
 * Launch and reset both work from the cached list, so objects added later need CachePieces before
 * they take part. Two flags keep an explosion from starting twice or during a reset.
 */
#include "ui/board/effects/ModelExploder.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/system/Audio.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "level/LevelMessages.h"
#include "ui/board/effects/ExplosionPhases.h"

namespace com::Vantrel {
namespace {

using engine::Collider;
using engine::MeshRenderer;
using engine::RigidBody;
using Piece = ModelExploder::Piece;

constexpr ModelExploder::Config kDefaults{.explosionForce = 15,
                                          .explosionRadius = 5,
                                          .upwardModifier = 1,
                                          .explosionTorque = 10,
                                          .explosionPhases = 3,
                                          .phaseDelay = 0.15f,
                                          .phaseForceMultiplier = 1.2f};

// Depth first, with each parent listed before its children. The starting object itself is not
// listed.
void GetAllChildrenRecursive(const SceneObject& parent, std::vector<SceneObject*>& children) {
  for (const auto& child : parent.children()) {
    children.push_back(child.get());
    GetAllChildrenRecursive(*child, children);
  }
}

// The pose is local, so it still fits when the model as a whole has moved before the reset. An
// object may lack a body, collider or renderer; Loosen adds the first two at launch.
Piece Remember(SceneObject& object) {
  return {.transform = object.transform(),
          .originalPosition = object.transform().localPosition(),
          .originalRotation = object.transform().localRotation(),
          .originalParent = object.parent(),
          .rigidbody = object.Find<RigidBody>(),
          .collider = object.Find<Collider>(),
          .renderer = object.Find<MeshRenderer>()};
}

Collider::Shape ShapeFor(const Piece& piece) {
  if (piece.renderer) return Collider::ConvexMesh{piece.renderer->mesh()};
  return Collider::Box();
}

void Loosen(Piece& piece) {
  SceneObject& object = piece.transform->object();
  // Stored in the piece, so the next explosion finds it and adds no second one.
  if (!piece.rigidbody) piece.rigidbody = object.Add<RigidBody>();
  piece.rigidbody->SetKinematic(false);
  piece.rigidbody->usesGravity = true;
  if (!piece.collider) piece.collider = object.Add<Collider>(ShapeFor(piece));
}

void Freeze(RigidBody& body) {
  body.SetKinematic(true);
  body.velocity = Vec3(0);
  body.angularVelocity = Vec3(0);
}

void Restore(const Piece& piece) {
  SceneObject& object = piece.transform->object();
  if (piece.renderer) piece.renderer->SetEnabled(true);
  if (piece.rigidbody) Freeze(*piece.rigidbody);
  // The parent comes first, because the local pose set on the next line is relative to it.
  if (piece.originalParent && piece.originalParent.get() != object.parent()) object.SetParent(*piece.originalParent);
  piece.transform->SetLocalPosition(piece.originalPosition).SetLocalRotation(piece.originalRotation);
}

}  // namespace

void ModelExploder::Init() {
  if (!_references.modelParent) _references.modelParent = transform();
  // Has to come before CachePieces, which deals the pieces out over the number of phases.
  ApplyDefaults();
  CachePieces();
}

void ModelExploder::CachePieces() {
  std::vector<SceneObject*> objects;
  GetAllChildrenRecursive(_references.modelParent->object(), objects);
  _state.modelPieces.clear();
  for (SceneObject* object : objects) {
    const Piece& piece = _state.modelPieces.emplace_back(Remember(*object));
    if (piece.rigidbody) piece.rigidbody->SetKinematic(true);
  }
  AssignPiecesToPhases();
}

void ModelExploder::AssignPiecesToPhases() {
  ExplosionPhases::Assign(_state.modelPieces, *_references.modelParent, _config.phaseGroupingMethod,
                          _config.explosionPhases);
}

void ModelExploder::ExplodeModel() {
  if (_state.isExploded || _state.isResetting) return;
  _state.isExploded = true;
  StartRoutine(ExplodeInPhases());
}

void ModelExploder::ResetModel() {
  if (_state.isResetting) return;
  _state.isExploded = false;
  _state.isResetting = true;
  // Ends the waves still to come and also the waiting fades, which would hide a renderer that
  // Restore has just enabled.
  StopAllRoutines();
  for (const Piece& piece : _state.modelPieces) {
    if (piece.transform) Restore(piece);
  }
  _state.isResetting = false;
}

void ModelExploder::OnEnable() {
  ResetModel();
  Bus().RegisterHandler<GameWinMessage>(*this);
}

void ModelExploder::OnDisable() { Bus().UnregisterHandler<GameWinMessage>(*this); }

// A negative force, radius, torque or lift is taken as meant.
void ModelExploder::ApplyDefaults() {
  if (_config.explosionForce == 0) _config.explosionForce = kDefaults.explosionForce;
  if (_config.explosionRadius == 0) _config.explosionRadius = kDefaults.explosionRadius;
  if (_config.explosionTorque == 0) _config.explosionTorque = kDefaults.explosionTorque;
  if (_config.upwardModifier == 0) _config.upwardModifier = kDefaults.upwardModifier;
  if (_config.explosionPhases <= 0) _config.explosionPhases = kDefaults.explosionPhases;
  if (_config.phaseDelay <= 0) _config.phaseDelay = kDefaults.phaseDelay;
  if (_config.phaseForceMultiplier <= 0) _config.phaseForceMultiplier = kDefaults.phaseForceMultiplier;
}

engine::Routine ModelExploder::ExplodeInPhases() {
  // Read once, so all waves push from the same point even if the parent moves between them.
  const Vec3 center = _references.modelParent->position();
  PlayBlast(center);
  for (int phase = 0; phase < _config.explosionPhases; ++phase) {
    if (phase > 0) co_await engine::Wait(_config.phaseDelay);
    // With a multiplier of 1.2, the first three waves get 1, 1.2 and 1.44, so a force of 15
    // becomes 15, 18 and 21.6.
    const float multiplier = std::pow(_config.phaseForceMultiplier, static_cast<float>(phase));
    for (Piece& piece : _state.modelPieces) {
      // The phases were dealt out earlier. After explosionPhases is lowered, AssignPiecesToPhases
      // has to run again, or pieces with a higher phase stay put.
      if (piece.transform && piece.phase == phase) Launch(piece, center, multiplier);
    }
  }
}

void ModelExploder::PlayBlast(Vec3 center) {
  if (_references.explosionEffect) {
    _references.explosionEffect->transform().SetPosition(center);
    _references.explosionEffect->Play();
  }
  if (_references.explosionSound) _references.explosionSound->Play();
}

void ModelExploder::Launch(Piece& piece, Vec3 center, float multiplier) {
  // Comes first, as it makes sure that there is a body and that it is not kinematic; a kinematic
  // body does not answer to impulses.
  Loosen(piece);
  piece.rigidbody->AddExplosionImpulse(multiplier * _config.explosionForce, center, _config.explosionRadius,
                                       _config.upwardModifier);
  piece.rigidbody->AddTorqueImpulse(engine::Random().UnitDirection() * _config.explosionTorque * multiplier);
  if (_config.pieceLifetime > 0 && piece.renderer) StartRoutine(FadeOut(piece.renderer));
}

// Meshes are opaque, so the piece stays as it is through the fade and vanishes at its end.
engine::Routine ModelExploder::FadeOut(Handle<MeshRenderer> renderer) {
  co_await engine::Wait(_config.pieceLifetime);
  // With a fade of 0 the loop is skipped and the piece vanishes as soon as its lifetime is over.
  for (float elapsed = 0; elapsed < _config.fadeDuration; elapsed += engine::Time::Delta()) {
    co_await engine::NextFrame();
  }
  // The renderer may have been destroyed during the waits.
  if (renderer) renderer->SetEnabled(false);
}

}  // namespace com::Vantrel
