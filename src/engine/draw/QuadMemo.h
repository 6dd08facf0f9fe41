#pragma once

#include <optional>
#include <vector>

#include "engine/draw/DrawContext.h"

namespace engine {

/// The quads that one drawable drew last time, and what it drew them from. Drawn again from the same inputs in a
/// context of the same state, it would give the same quads, so they are appended again instead of being worked out
/// anew. `Inputs` must hold everything that the drawing reads, or a change of what it leaves out would not show.
template <class Inputs>
class QuadMemo final {
 public:
  /// Appends what `draw` drew from these inputs the last time, or else calls it and remembers what it draws.
  template <class DrawCall>
  void Draw(DrawContext& context, const Inputs& inputs, DrawCall&& draw) {
    if (_inputs && _state == context.state() && *_inputs == inputs) return context.Repeat(_quads);
    _inputs.reset();  // until the drawing is done: one that throws half way is not repeated
    _state = context.state();
    const std::size_t from = context.drawnCount();
    draw();
    if (context.state() != _state) return;  // it would not be repeated the same way
    const std::span<const Quad> drawn = context.DrawnSince(from);
    _quads.assign(drawn.begin(), drawn.end());
    _inputs = inputs;
  }

  /// For a change of something that the inputs leave out.
  void Forget() { _inputs.reset(); }

 private:
  std::optional<Inputs> _inputs;
  DrawContext::State _state;
  std::vector<Quad> _quads;
};

}  // namespace engine
