#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box in its object's local space that notices the boxes of other objects. Switch it with `SetEnabled`.
class BoxTrigger final : public Component {
 public:
  Vec2 size{1};
  Vec2 offset{0};

  /// In world space, as the last trigger step sampled them.
  const Rect& bounds() const { return _bounds; }

 private:
  friend class TriggerWorld;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SampleBounds() { _bounds = CurrentBounds(); }
  Rect CurrentBounds() const;

  Rect _bounds;
};

/// For a component on the same object as a trigger.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(BoxTrigger& other) = 0;
  /// Also for a box that was disabled or hidden, and for one that is being destroyed.
  virtual void OnTriggerExit(BoxTrigger& other) = 0;

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
