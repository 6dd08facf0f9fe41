/*
 * Stores anchors, offsets, rotation and scale, and derives the rectangle and world matrix from
 * them only when read. The value setters end in Assign, which marks this transform and its
 * descendants stale; a read of the derived values first settles queued layouts, then recomputes
 * parents before children. The queue and its flag are shared by all transforms, so one read may
 * run Arrange for unrelated objects.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A determinant shrinks with each scaled axis: at a scale of 0.00001 throughout it is 1e-15 in
// three dimensions, which counts as flat, but 1e-10 in two, which is still inverted.
constexpr float kFlatDeterminant = 1e-12f;

std::vector<Handle<Transform>> invalidLayouts;

}  // namespace

template <class T>
Transform& Transform::Assign(T& field, const T& value) {
  if (field == value) return *this;
  field = value;
  return MarkStale();
}

Transform* Transform::parent() const { return _object.parent() ? &_object.parent()->transform() : nullptr; }

Transform& Transform::SetAnchors(Vec2 min, Vec2 max) { return Assign(_anchorMin, min).Assign(_anchorMax, max); }
Transform& Transform::SetPivot(Vec2 pivot) {
  if (pivot != _pivot && parent()) parent()->InvalidateLayout();
  return Assign(_pivot, pivot);
}
Transform& Transform::SetAnchoredPosition(Vec2 position) { return Assign(_anchoredPosition, position); }

Transform& Transform::SetSizeDelta(Vec2 size) {
  // Compared before Assign overwrites the old value; setting the same size again leaves the
  // parent's layout alone.
  if (size != _sizeDelta && parent()) parent()->InvalidateLayout();
  return Assign(_sizeDelta, size);
}

Vec2 Transform::offsetMin() const { return anchoredPosition() - sizeDelta() * _pivot; }
Vec2 Transform::offsetMax() const { return offsetMin() + sizeDelta(); }

Transform& Transform::SetOffsets(Vec2 min, Vec2 max) {
  // With a pivot of 0.5, offsets of 10 and -10 give a size delta of -20 and an anchored position
  // of 0, from which offsetMin() gets 10 back.
  return SetSizeDelta(max - min).SetAnchoredPosition(glm::mix(min, max, _pivot));
}

Transform& Transform::Stretch(Vec2 margin) { return SetAnchors(Vec2(0), Vec2(1)).SetOffsets(margin, -margin); }

Vec3 Transform::localPosition() const { return {anchoredPosition() + AnchorPoint(), _depth}; }

Transform& Transform::SetLocalPosition(Vec3 position) {
  return SetAnchoredPosition(Vec2(position) - AnchorPoint()).Assign(_depth, position.z);
}

Transform& Transform::SetLocalRotation(Quat rotation) { return Assign(_localRotation, rotation); }
Transform& Transform::SetLocalScale(Vec3 scale) { return Assign(_localScale, scale); }

Quat Transform::rotation() const { return parent() ? parent()->rotation() * _localRotation : _localRotation; }

float Transform::angle() const {
  const Vec3 right = rotation() * Vec3(1, 0, 0);
  // Adding a turn before the remainder makes -90 into 270 and leaves 90 as it is.
  return std::fmod(glm::degrees(std::atan2(right.y, right.x)) + 360, 360.0f);
}

Transform& Transform::SetPosition(Vec3 position) {
  if (!parent()) return SetLocalPosition(position);
  const Mat4& toWorld = parent()->localToWorld();
  if (std::abs(glm::determinant(toWorld)) > kFlatDeterminant) {
    return SetLocalPosition(Vec3(glm::inverse(toWorld) * Vec4(position, 1)));
  }
  // If only depth is flattened, x and y can still be solved in the plane and the depth stays; if
  // the plane is flat too, nothing moves.
  const std::optional<Vec2> local = parent()->ToLocal(position);
  return local ? SetLocalPosition({*local, _depth}) : *this;
}

Transform& Transform::SetRotation(Quat rotation) {
  return SetLocalRotation(parent() ? glm::inverse(parent()->rotation()) * rotation : rotation);
}

std::optional<Vec2> Transform::ToLocal(Vec2 worldPoint) const {
  const glm::mat2 axes(localToWorld());
  if (std::abs(glm::determinant(axes)) <= kFlatDeterminant) return std::nullopt;
  return glm::inverse(axes) * (worldPoint - Vec2(position()));
}

std::array<Vec2, 4> Transform::WorldCorners() const {
  // Must come first: rect() brings the matrix up to date, which the next lines read directly.
  const auto& [min, max] = rect();
  const Vec2 right(_localToWorld[0]);
  const Vec2 up(_localToWorld[1]);
  const Vec2 origin(_localToWorld[3]);
  const auto corner = [&](float x, float y) { return origin + right * x + up * y; };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

bool Transform::Contains(Vec2 worldPoint) const {
  const std::optional<Vec2> local = ToLocal(worldPoint);
  return local && rect().Contains(*local);
}

void Transform::SetLayout(Layout* layout) {
  _layout = layout;
  InvalidateLayout();
}

void Transform::InvalidateLayout() {
  if (!_layout || std::exchange(_needsLayout, true)) return;
  invalidLayouts.emplace_back(this);
  _hasInvalidLayouts = true;
}

// A layout may size an object above it, so reading any transform settles all layouts, not only its parent's.
// `_needsLayout` stays set while one arranges, so that its own changes do not invalidate it again.
void Transform::SettleLayouts() {
  while (std::exchange(_hasInvalidLayouts, false)) {
    // Swapping the list out lets Arrange queue further layouts without disturbing this iteration.
    for (const Handle<Transform>& transform : std::exchange(invalidLayouts, {})) {
      if (!transform) continue;
      // SetLayout(nullptr) may have come after queuing; the flag is cleared all the same, or a
      // later layout could never be queued.
      if (transform->_layout) transform->_layout->Arrange();
      transform->_needsLayout = false;
    }
  }
}

void Transform::Recompute() const {
  const Vec2 size = ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
  // A size of 100 by 40 with its pivot at (0.5, 0) spans (-50, 0) to (50, 40).
  _rect = {-_pivot * size, (1.0f - _pivot) * size};

  Mat4 local = glm::mat4_cast(_localRotation);
  // Scaling the rotation's columns applies scale before rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
  local[3] = Vec4(localPosition(), 1);
  _localToWorld = parent() ? parent()->localToWorld() * local : local;
  _isStale = false;
}

Vec2 Transform::AnchorPoint() const {
  const Rect parentRect = ParentRect();
  // In a parent spanning -50 to 50, anchors at 0.25 and 0.75 with a pivot of 0 give -50 + 100 *
  // 0.25 = -25.
  return parentRect.min + parentRect.size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

Rect Transform::ParentRect() const { return parent() ? parent()->rect() : Rect(); }

Transform& Transform::MarkStale() {
  if (std::exchange(_isStale, true)) return *this;
  for (const auto& child : _object.children()) child->transform().MarkStale();
  return *this;
}

}  // namespace engine
