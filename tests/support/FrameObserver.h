#pragma once

#include <functional>

namespace support {

/// While it lives, calls back around every frame that anything steps. There is one at a time.
class FrameObserver final {
 public:
  explicit FrameObserver(std::function<void()> afterFrame, std::function<void()> beforeFrame = {});
  FrameObserver(const FrameObserver&) = delete;
  ~FrameObserver();
};

}  // namespace support
