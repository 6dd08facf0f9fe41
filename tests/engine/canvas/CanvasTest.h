/*
 * Common ground of the canvas tests: it places objects by screen rectangles, collects the quads of
 * a drawn frame and compares rectangles corner by corner, within a hundredth.
 */
#pragma once

#include "engine/draw/DrawContext.h"
#include "engine/draw/DrawList.h"
#include "support/EngineTest.h"

namespace engine {

class CanvasTest : public support::EngineTest {
 protected:
  /// An object that covers a rectangle of the screen, wherever its parent is.
  static SceneObject& AddArea(const Rect& area, SceneObject& parent = SceneRoot()) {
    SceneObject& object = parent.AddChild("Area");
    object.transform().SetSizeDelta(area.size()).SetPosition({area.center(), 0});
    return object;
  }

  std::vector<Quad> Drawn() {
    DrawList list;
    runtime.Draw(list);
    // The quads are copied out because the list ends with this call.
    return {list.quads().begin(), list.quads().end()};
  }

  static constexpr Rect kSquare{{100, 100}, {300, 300}};
};

// GoogleTest finds this by argument-dependent lookup, so that a failed match prints corners
// instead of raw bytes.
inline void PrintTo(const Rect& rect, std::ostream* stream) { *stream << fmt::format("{} to {}", rect.min, rect.max); }

MATCHER_P(IsNearRect, expected, testing::PrintToString(expected)) {
  return glm::distance(arg.min, expected.min) < 0.01f && glm::distance(arg.max, expected.max) < 0.01f;
}

inline auto IsAbout(Vec2 min, Vec2 max) { return IsNearRect(Rect{min, max}); }

}  // namespace engine
