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
  /// Then pairs the quads that were changed in place, where `looksAlike(earlier, later)` holds that they draw the same
  /// pixels although they differ.
  template <class LooksAlike>
  void PairAlike(std::span<const engine::Quad> earlier, std::span<const engine::Quad> later, LooksAlike looksAlike);

  /// For each quad of the earlier list, its index in the later one, or `kNone`.
  std::span<const int> laterOf() const { return _laterOf; }
  /// For each quad of the later list, its index in the earlier one, or `kNone`.
  std::span<const int> earlierOf() const { return _earlierOf; }

 private:
  std::vector<int> _laterOf;
  std::vector<int> _earlierOf;
};

// A quad changed in place lies just after the pair before it in both lists.
template <class LooksAlike>
void QuadPairing::PairAlike(std::span<const engine::Quad> earlier, std::span<const engine::Quad> later,
                            LooksAlike looksAlike) {
  for (std::size_t j = 0; j < later.size(); ++j) {
    if (_earlierOf[j] != kNone || (j > 0 && _earlierOf[j - 1] == kNone)) continue;
    const std::size_t i = j == 0 ? 0 : static_cast<std::size_t>(_earlierOf[j - 1]) + 1;
    if (i >= earlier.size() || _laterOf[i] != kNone || !looksAlike(earlier[i], later[j])) continue;
    _laterOf[i] = static_cast<int>(j);
    _earlierOf[j] = static_cast<int>(i);
  }
}

}  // namespace platform
