#pragma once

#include "engine/physics/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its object a solid shape. While it is running, the `MeshStage` above it draws that shape.
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(MeshRef mesh) : _mesh(std::move(mesh)) {}

  const MeshRef& mesh() const { return _mesh; }

 private:
  MeshRef _mesh;
};

}  // namespace engine
