#include "platform/render/ChangeFinder.h"

namespace platform {

using engine::Quad;

void ChangeFinder::Find(std::span<const Quad> quads, const Looks& looks) {
  _changed.Clear();
  _pairing.Find(_kept, quads);
  _pairing.PairAlike(_kept, quads, [&](const Quad& kept, const Quad& quad) { return looks.LooksAlike(kept, quad); });
  _lowestChange = quads.size();
  std::size_t next = quads.size();  // the place in the new list of the next quad that stayed
  for (std::size_t i = _kept.size(); i-- > 0;) {
    if (const int later = _pairing.laterOf()[i]; later != QuadPairing::kNone) {
      next = static_cast<std::size_t>(later);
    } else {
      _changed.Add(_keptFootprints[i]);
      _lowestChange = std::min(_lowestChange, next);
    }
  }
  _footprints.resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    if (const int earlier = _pairing.earlierOf()[i]; earlier != QuadPairing::kNone) {
      _footprints[i] = _keptFootprints[earlier];
    } else {
      _footprints[i] = looks.FootprintOf(quads[i]);
      _changed.Add(_footprints[i]);
      if (!_footprints[i].IsEmpty()) _lowestChange = std::min(_lowestChange, i);
    }
  }
}

void ChangeFinder::FindAll(std::span<const Quad> quads, const Looks& looks, const PixelRect& window) {
  _changed.Clear();
  _changed.Add(window);
  _footprints.resize(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) _footprints[i] = looks.FootprintOf(quads[i]);
}

void ChangeFinder::Keep(std::span<const Quad> quads, engine::Vec2i size) {
  _kept.assign(quads.begin(), quads.end());
  std::swap(_keptFootprints, _footprints);
  _keptSize = size;
  _isKept = true;
}

}  // namespace platform
