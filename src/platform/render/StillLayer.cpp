#include "platform/render/StillLayer.h"

namespace platform {

std::size_t StillLayer::Follow(const ChangeFinder& changes, std::size_t count) {
  const std::size_t keptSplit = KeptSplit(changes.pairing(), count);
  const std::size_t split =
      changes.changed().IsEmpty() ? keptSplit : ChooseSplit(changes.lowestChange(), keptSplit, count);
  FindChangesBelow(changes, split);
  return split;
}

std::size_t StillLayer::Restart(const PixelRect& window, std::size_t count) {
  _changed.Clear();
  _changed.Add(window);
  return std::min(_split, count);
}

// The split of the kept list, in the new one: after the last quad that stayed below it.
std::size_t StillLayer::KeptSplit(const QuadPairing& pairing, std::size_t count) const {
  std::size_t keptSplit = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int earlier = pairing.earlierOf()[i];
    if (earlier != QuadPairing::kNone && static_cast<std::size_t>(earlier) < _split) keptSplit = i + 1;
  }
  return keptSplit;
}

// The still picture is best split just below the lowest quad that changes. Moving the split redraws the still picture
// wherever the quads between the old split and the new one lie, so it moves only after some frames, to the lowest
// change of them all, and not for a change that comes and goes.
std::size_t StillLayer::ChooseSplit(std::size_t lowestChange, std::size_t keptSplit, std::size_t count) {
  constexpr int kFramesPerSplit = 30;
  _lowestChange = _framesSinceSplit == 0 ? lowestChange : std::min(_lowestChange, lowestChange);
  if (++_framesSinceSplit < kFramesPerSplit) return keptSplit;
  _framesSinceSplit = 0;
  return std::min(_lowestChange, count);
}

// Below the split, the reasoning of finding changes holds for the still picture, where a quad that crosses the split
// comes or goes.
void StillLayer::FindChangesBelow(const ChangeFinder& changes, std::size_t split) {
  const QuadPairing& pairing = changes.pairing();
  _changed.Clear();
  for (std::size_t i = 0; i < pairing.laterOf().size(); ++i) {
    const int later = pairing.laterOf()[i];
    const bool wasBelow = i < _split;
    const bool isBelow = later != QuadPairing::kNone && static_cast<std::size_t>(later) < split;
    if (wasBelow != isBelow) _changed.Add(changes.keptFootprints()[i]);
  }
  for (std::size_t i = 0; i < split; ++i) {
    if (pairing.earlierOf()[i] == QuadPairing::kNone) _changed.Add(changes.footprints()[i]);
  }
}

}  // namespace platform
