/*
 * Collects the viewer-facing faces of the running meshes below the object, shades them in world
 * space, and paints them by depth as flat triangles. There is no depth buffer in this: the order
 * of the list alone decides what covers what.
 */
#include "engine/physics/MeshStage.h"

#include <algorithm>

#include "engine/draw/DrawContext.h"
#include "engine/physics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsLight{-0.36f, 0.8f, 0.48f};
constexpr float kDarkestShade = 0.78f;

struct ShadedFace {
  std::array<Vec3, 4> corners;
  Color color;
  float depth;
};

Color Shade(Color color, Vec3 normal) {
  // Brightness runs from 0.78 to 1. Faces turned away from the light have a negative dot product,
  // which the clamp makes 0, so they all get the darkest shade.
  const float light = glm::mix(kDarkestShade, 1.0f, Clamp01(glm::dot(glm::normalize(normal), kTowardsLight)));
  return color * Color{light, light, light, 1};
}

void AddFrontFaces(const MeshRenderer& renderer, std::vector<ShadedFace>& faces) {
  const Transform& transform = renderer.transform();
  for (const Mesh::Face& face : renderer.mesh()->faces) {
    std::array<Vec3, 4> corners = face.corners;
    for (Vec3& corner : corners) corner = transform.ToWorld(corner);
    // The corners run counter-clockwise seen from outside, so this normal points outward, and a
    // positive z faces the viewer. Faces seen edge-on are left out.
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (normal.z > 0) faces.push_back({corners, Shade(face.color, normal), transform.position().z});
  }
}

}  // namespace

// A convex mesh never hides its own front, so it is enough to sort whole meshes. That keeps each decal on its face.
void MeshStage::Draw(DrawContext& context) const {
  std::vector<ShadedFace> faces;
  for (const MeshRenderer* renderer : object().FindAllBelow<MeshRenderer>()) {
    if (renderer->IsRunning()) AddFrontFaces(*renderer, faces);
  }
  // Ascending z puts the farthest first. All faces of a mesh share one depth, and only a stable
  // sort keeps them in their listed order.
  std::ranges::stable_sort(faces, {}, &ShadedFace::depth);
  for (const auto& [corners, color, depth] : faces) {
    context.DrawTriangle(corners[0], corners[1], corners[2], color);
    context.DrawTriangle(corners[0], corners[2], corners[3], color);
  }
}

}  // namespace engine
