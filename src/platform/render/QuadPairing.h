#pragma once

#include <span>
#include <vector>

#include "engine/draw/Quad.h"

namespace platform {

/// The quads that two lists share, in the same order. Whatever is left unpaired in either was added, removed, moved or
/// changed, and whatever is paired looks the same in both. The pairs are found greedily, so there may be a pairing
/// with more of them, but never a false one.
class QuadPairing final {
 public:
  static constexpr int kNone = -1;

  /// Keeps its memory from one call to the next.
  void Find(std::span<const engine::Quad> earlier, std::span<const engine::Quad> later);

  /// For each quad of the earlier list, its index in the later one, or `kNone`.
  std::span<const int> laterOf() const { return _laterOf; }
  /// For each quad of the later list, its index in the earlier one, or `kNone`.
  std::span<const int> earlierOf() const { return _earlierOf; }

 private:
  std::vector<int> _laterOf;
  std::vector<int> _earlierOf;
};

}  // namespace platform
