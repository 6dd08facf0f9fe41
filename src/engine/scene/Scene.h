#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"

namespace engine {

/// Owns every object and makes the components' calls of each frame. Game code reaches it through its objects.
class Scene final {
 public:
  Scene();

  SceneObject& root() { return *_root; }
  SceneObject& overlay() { return *_overlay; }
  Schedule& schedule() { return _schedule; }

  /// Makes the start calls that are due. Gives whether there were any.
  bool BeginFrame();
  void Update() { Run(Component::Phase::Update, &Component::OnUpdate); }
  void Simulate() { Run(Component::Phase::Simulate, &Component::OnSimulate); }
  /// Makes the late updates, then destroys what is due. Gives whether anything was destroyed.
  bool EndFrame(double now);
  /// `now` while a component waits to start or one that runs is moving (`Component::IsMoving`), else when the next
  /// object is to be destroyed. Of those held by the pause, nothing is due.
  double NextDue(double now) const;

  void AnnouncePause(bool paused);
  void AnnounceQuit();
  /// Disables and destroys every component.
  void Dismantle();

 private:
  friend class Component;
  friend class SceneObject;

  struct Doomed {
    Handle<SceneObject> object;
    double due;
  };

  static std::unique_ptr<SceneObject> MakeRoot(std::string name);

  bool StartNewComponents();
  void Enlist(Component& component);
  void Run(Component::Phase phase, void (Component::*call)());
  /// One that neither updates, simulates nor updates late needs no turn of those, nor a due time.
  static bool DeclinesEveryUpdate(const Component& component);
  /// A component that cannot tell is taken to move.
  static bool IsMoving(const Component& component);
  bool IsHeldByPause(const Component& component) const;
  static void ReportStillClockReader(Component& component);
  bool DestroyDue(double now);
  std::vector<Component*> CreatedComponents() const;

  std::unique_ptr<SceneObject> _root;
  std::unique_ptr<SceneObject> _overlay;
  Schedule _schedule;
  std::vector<Handle<Component>> _awaitingStart;
  std::vector<Handle<Component>> _updating;  // in update order
  std::vector<Doomed> _doomed;
  std::uint64_t _createdCount = 0;
};

}  // namespace engine
