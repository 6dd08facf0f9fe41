/*
 * Searches the scene depth-first, a parent before its children, and keeps one best hit. An equal
 * sorting order replaces the earlier hit, so children and later siblings win ties.
 */
#include "engine/input/HitTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Hit {
  SceneObject* object = nullptr;
  int sortingOrder = 0;
};

void Search(SceneObject& object, Vec2 point, int sortingOrder, Hit& best) {
  bool isHit = false;
  for (const Drawable* drawable : object.drawables()) {
    if (!drawable->IsRunning()) continue;
    // A refusal ends the search for this object and its whole subtree, even if an earlier drawable
    // was hit.
    if (!drawable->AdmitsPointer(point)) return;
    // A nested canvas can raise the order but not lower it: 2 inside 5 stays 5.
    if (auto* canvas = dynamic_cast<const Canvas*>(drawable))
      sortingOrder = std::max(sortingOrder, canvas->sortingOrder);
    isHit = isHit || drawable->IsHit(point);
  }
  if (isHit && sortingOrder >= best.sortingOrder) best = {&object, sortingOrder};
  for (const auto& child : object.children()) {
    if (child->IsActive()) Search(*child, point, sortingOrder, best);
  }
}

}  // namespace

SceneObject* TopmostHit(SceneObject& root, Vec2 worldPoint) {
  Hit best;
  Search(root, worldPoint, 0, best);
  return best.object;
}

}  // namespace engine
