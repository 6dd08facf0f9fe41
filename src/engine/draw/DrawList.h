#pragma once

#include <span>
#include <vector>

#include "engine/Fwd.h"
#include "engine/draw/Quad.h"

namespace engine {

/// One frame's picture, flat and in drawing order. A list that is built again and again keeps its memory.
class DrawList final {
 public:
  /// Replaces the contents with what the scene and then the overlay show.
  void Build(const SceneObject& scene, const SceneObject& overlay);

  std::span<const Quad> quads() const { return _quads; }

  bool operator==(const DrawList& other) const { return _quads == other._quads; }

 private:
  void Append(const SceneObject& root);

  std::vector<Quad> _quads;
  std::vector<Quad> _lifted;  ///< the quads of a higher order than 0, in drawing order
};

}  // namespace engine
