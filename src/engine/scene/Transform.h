#pragma once

#include <array>
#include <optional>

#include "engine/Fwd.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

/// Places the children of one object. After a change it is asked again before any transform is read.
class Layout {
 public:
  virtual ~Layout() = default;
  virtual void Arrange() = 0;
};

/// Where an object is: a rectangle anchored in its parent's rectangle, with a rotation and a scale about its pivot.
/// A new one has no size and sits at its parent's centre. Local positions are measured from the parent's pivot.
class Transform final : public Tracked {
 public:
  explicit Transform(SceneObject& object) : _object(object) {}

  SceneObject& object() const { return _object; }
  Transform* parent() const;

  /// Anchors and pivot are fractions of a rectangle, (0, 0) being its bottom left corner.
  Vec2 anchorMin() const { return Arranged()._anchorMin; }
  Vec2 anchorMax() const { return Arranged()._anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Transform& SetAnchors(Vec2 min, Vec2 max);
  Transform& SetPivot(Vec2 pivot);

  /// The pivot's distance from the anchors.
  Vec2 anchoredPosition() const { return Arranged()._anchoredPosition; }
  Transform& SetAnchoredPosition(Vec2 position);

  /// The size beyond the span of the anchors: simply the size when they are together.
  Vec2 sizeDelta() const { return Arranged()._sizeDelta; }
  Transform& SetSizeDelta(Vec2 size);

  /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  Transform& SetOffsets(Vec2 min, Vec2 max);

  /// Fills the parent's rectangle, less a margin on each side.
  Transform& Stretch(Vec2 margin = Vec2(0));

  Vec3 localPosition() const;
  Quat localRotation() const { return _localRotation; }
  Vec3 localScale() const { return _localScale; }
  Transform& SetLocalPosition(Vec3 position);
  Transform& SetLocalRotation(Quat rotation);
  Transform& SetLocalScale(Vec3 scale);

  Vec3 position() const { return Vec3(localToWorld()[3]); }
  Quat rotation() const;
  /// The world rotation about the view axis, from 0 up to 360 degrees.
  float angle() const;
  /// An axis that the parent's scale has flattened keeps its local value.
  Transform& SetPosition(Vec3 position);
  Transform& SetRotation(Quat rotation);
  Transform& SetAngle(float degrees) { return SetRotation(RotationZ(degrees)); }

  /// The rectangle in local space, where the pivot is the origin.
  const Rect& rect() const { return Current()._rect; }
  const Mat4& localToWorld() const { return Current()._localToWorld; }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(localToWorld() * Vec4(localPoint, 1)); }
  /// Inverts in two dimensions. Nothing when the rectangle is scaled to a line or a point.
  std::optional<Vec2> ToLocal(Vec2 worldPoint) const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;
  bool Contains(Vec2 worldPoint) const;

  /// The layout of the children, or null. Adding, reordering, resizing, showing or hiding a child invalidates it.
  void SetLayout(Layout* layout);
  void InvalidateLayout();

 private:
  friend class SceneObject;

  const Transform& Arranged() const {
    if (_hasInvalidLayouts) SettleLayouts();
    return *this;
  }
  const Transform& Current() const {
    if (Arranged()._isStale) Recompute();
    return *this;
  }
  static void SettleLayouts();
  void Recompute() const;
  Vec2 AnchorPoint() const;
  Rect ParentRect() const;
  Transform& MarkStale();

  template <class T>
  Transform& Assign(T& field, const T& value);

  static inline bool _hasInvalidLayouts = false;

  SceneObject& _object;
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{0};
  float _depth = 0;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  Layout* _layout = nullptr;
  bool _needsLayout = false;

  // Whatever is stale has only stale descendants, so marking stops at the first one that already is.
  mutable bool _isStale = true;
  mutable Rect _rect;
  mutable Mat4 _localToWorld{1};
};

}  // namespace engine
