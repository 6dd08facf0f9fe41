#pragma once

#include "platform/render/ChangeFinder.h"

namespace platform {

/// The still layers: the quads of a list below a split, drawn from the background up on a still picture of their own.
/// A part of the window is then mended by a copy from that picture, and only the quads above the split are drawn over
/// it. This chooses the split, and finds where the still picture must be mended.
class StillLayer final {
 public:
  /// Once the changes of a list were found: gives where to split it, and finds where the still picture differs.
  std::size_t Follow(const ChangeFinder& changes, std::size_t count);
  /// The still picture is to be drawn whole. Gives where to split the list.
  std::size_t Restart(const PixelRect& window, std::size_t count);

  /// The drawer may widen it.
  Region& changed() { return _changed; }

  /// The list has been drawn, split there.
  void Keep(std::size_t split) { _split = split; }

 private:
  std::size_t KeptSplit(const QuadPairing& pairing, std::size_t count) const;
  std::size_t ChooseSplit(std::size_t lowestChange, std::size_t keptSplit, std::size_t count);
  void FindChangesBelow(const ChangeFinder& changes, std::size_t split);

  std::size_t _split = 0;
  Region _changed;
  /// Of the frames drawn in parts since the split was last chosen: how many, and the lowest quad that changed.
  int _framesSinceSplit = 0;
  std::size_t _lowestChange = 0;
};

}  // namespace platform
