/*
 * Builds a cube as flat coloured quads. Each side is painted whole in ink and then again slightly
 * smaller in cardboard, so the ink left uncovered forms the outline; tape and labels follow. The
 * quads of a side share one plane, so what covers what rests on the order of the paint calls.
 */
#include "scene/effects/CartonMesh.h"

#include "scene/assets/Palette.h"

namespace com::Vantrel {
namespace {

using engine::Rect;

/// One side of the cube, by its own right and up directions as seen from outside.
struct Side {
  Vec3 right;
  Vec3 up;
};

constexpr Side kFront{{1, 0, 0}, {0, 1, 0}};
constexpr Side kBack{{-1, 0, 0}, {0, 1, 0}};
constexpr Side kRight{{0, 0, -1}, {0, 1, 0}};
constexpr Side kLeft{{0, 0, 1}, {0, 1, 0}};
constexpr Side kTop{{1, 0, 0}, {0, 0, -1}};
constexpr Side kBottom{{1, 0, 0}, {0, 0, 1}};

// Areas of a side, which runs from -1 to 1 both ways.
constexpr float kInner = 0.92f;
constexpr Rect kWhole{{-1, -1}, {1, 1}};
constexpr Rect kWithinOutline{{-kInner, -kInner}, {kInner, kInner}};
constexpr Rect kSeamTape{{-0.2f, -kInner}, {0.2f, kInner}};
constexpr Rect kTapeEnd{{-0.2f, 0.4f}, {0.2f, kInner}};
constexpr Rect kLabel{{0.05f, -0.7f}, {0.72f, -0.25f}};

}  // namespace

engine::MeshRef MakeCartonMesh(float side, const Palette& palette, Color tape) {
  engine::Mesh mesh;
  const auto paint = [&](std::initializer_list<Side> sides, const Rect& area, Color color) {
    for (const Side& on : sides) {
      // The cross product of right and up points out of the cube and puts the point on its side's
      // plane. For kFront it is (0, 0, 1), so with a side of 2 the corner (-1, -1) lands at (-1,
      // -1, 1).
      const auto at = [&](float x, float y) {
        return (glm::cross(on.right, on.up) + on.right * x + on.up * y) * (side / 2);
      };
      const auto [min, max] = area;
      // The corners run anticlockwise as seen from outside.
      mesh.faces.push_back({{at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)}, color});
    }
  };
  paint({kFront, kBack, kRight, kLeft, kTop, kBottom}, kWhole, palette.ink);
  paint({kFront, kBack, kRight, kLeft, kTop, kBottom}, kWithinOutline, palette.cardboard);
  paint({kTop, kBottom}, kSeamTape, tape);
  // The top seam runs from front to back, so its ends fold down over the upper edges of these two
  // sides.
  paint({kFront, kBack}, kTapeEnd, tape);
  paint({kRight, kLeft}, kLabel, palette.cream);
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace com::Vantrel
