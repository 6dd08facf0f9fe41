#include "engine/draw/DrawList.h"

#include <algorithm>
#include <optional>

#include "engine/draw/DrawContext.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/Failures.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A call of its own for each, rather than through a pointer to a member, which costs more than the call itself.
template <class Call>
void CallDrawables(const SceneObject& object, Call call) {
  for (const Drawable* drawable : object.drawables()) {
    if (drawable->IsRunning()) Contain(drawable, [&] { call(*drawable); });
  }
}

void DrawTree(const SceneObject& object, DrawContext context) {
  CallDrawables(object, [&](const Drawable& drawable) { drawable.Prepare(context); });
  if (context.IsInvisible()) return;
  CallDrawables(object, [&](const Drawable& drawable) { drawable.Draw(context); });
  for (const auto& child : object.children()) {
    if (child->IsActive()) DrawTree(*child, context);
  }
}

/// Copies the quads of one order and gives the next higher order that occurs.
std::optional<int> CopyOrder(int order, std::span<const Quad> from, std::vector<Quad>& to) {
  std::optional<int> next;
  for (const Quad& quad : from) {
    if (quad.sortingOrder == order) to.push_back(quad);
    if (quad.sortingOrder > order) next = std::min(next.value_or(quad.sortingOrder), quad.sortingOrder);
  }
  return next;
}

}  // namespace

void DrawList::Build(const SceneObject& scene, const SceneObject& overlay) {
  _quads.clear();
  Append(scene);
  Append(overlay);
}

// Most quads are of order 0, and go straight into the list. Of the others there are only a few orders, and unlike a
// stable sort, one pass for each needs no memory.
void DrawList::Append(const SceneObject& root) {
  _lifted.clear();
  DrawTree(root, DrawContext(_quads, _lifted));
  std::optional<int> order;
  if (!_lifted.empty()) order = std::ranges::min_element(_lifted, {}, &Quad::sortingOrder)->sortingOrder;
  while (order) order = CopyOrder(*order, _lifted, _quads);
}

}  // namespace engine
