#pragma once

#include <chrono>

namespace platform {

/// The time that one frame may spend on making textures. Once it is spent, a texture of another size stands in for the
/// right one, and a later frame mends the picture.
class LoadBudget final {
 public:
  using Duration = std::chrono::steady_clock::duration;

  explicit LoadBudget(Duration perFrame) : _perFrame(perFrame), _left(perFrame) {}

  bool IsSpent() const { return _left <= Duration::zero(); }
  void Forfeit() { _left = Duration::zero(); }
  void Refill() { _left = _perFrame; }

  /// Whether a load that is expected to take this long may begin. One that does not fit ends the frame's loading, and
  /// waits for a frame in which it comes first.
  bool Admit(Duration expected) {
    if (expected > _left && _left != _perFrame) Forfeit();
    return !IsSpent();
  }

  /// Gives what `load` gives, and charges the time it took.
  template <class Load>
  auto Charge(Load&& load) {
    const auto start = std::chrono::steady_clock::now();
    auto loaded = load();
    _left -= std::chrono::steady_clock::now() - start;
    return loaded;
  }

 private:
  Duration _perFrame;
  Duration _left;
};

}  // namespace platform
