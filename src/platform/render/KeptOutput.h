#pragma once

#include "platform/render/Region.h"

namespace platform {

/// What a painter can do whose output holds the last picture from one frame to the next: only the parts that changed
/// need to be drawn and shown. A painter without it is drawn whole in each frame that changes, as a graphics card's
/// buffers keep nothing once shown, and a card draws a whole picture in no time.
class KeptOutput {
 public:
  /// Shows what was drawn on the output, of which only the `changed` parts differ from what was shown last.
  virtual void ShowParts(const Region& changed) = 0;

 protected:
  ~KeptOutput() = default;
};

}  // namespace platform
