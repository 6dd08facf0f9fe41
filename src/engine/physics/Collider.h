#pragma once

#include <variant>

#include "engine/physics/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// The shape with which the rigid body on the same object collides, in the object's local space.
class Collider final : public Component {
 public:
  struct Box {
    Vec3 size{100};
  };
  struct ConvexMesh {
    MeshRef mesh;
  };
  using Shape = std::variant<Box, ConvexMesh>;

  explicit Collider(Shape shape) : _shape(std::move(shape)) {}

  const Shape& shape() const { return _shape; }

 private:
  Shape _shape;
};

}  // namespace engine
