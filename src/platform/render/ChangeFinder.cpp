#include "platform/render/ChangeFinder.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Quad;

/// Only a cover this large saves more than the pieces that it cuts a change into cost, and only so many are looked at,
/// the largest, so that a list of many small opaque quads costs little to compare.
constexpr long kLeastCover = 64 * 64;
constexpr std::size_t kMostCovers = 8;
/// A cover smaller than this, such as a glyph's, is not looked at even as a slice of a larger one.
constexpr long kLeastSlice = 8 * 8;

/// What of `rect` lies outside `hole`, in at most four pieces: whole rows above and below it, and beside it in its
/// rows.
void AddWithout(std::vector<PixelRect>& pieces, const PixelRect& rect, const PixelRect& hole) {
  const PixelRect cut = rect & hole;
  if (cut.IsEmpty()) {
    pieces.push_back(rect);
    return;
  }
  for (const PixelRect& piece :
       {PixelRect{rect.min, {rect.max.x, cut.min.y}}, PixelRect{{rect.min.x, cut.max.y}, rect.max},
        PixelRect{{rect.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
        PixelRect{{cut.max.x, cut.min.y}, {rect.max.x, cut.max.y}}}) {
    if (!piece.IsEmpty()) pieces.push_back(piece);
  }
}

}  // namespace

void ChangeFinder::Find(std::span<const Quad> quads, const Looks& looks) {
  _pairing.Find(_kept, quads);
  _pairing.PairAlike(_kept, quads, [&](const Quad& kept, const Quad& quad) { return looks.LooksAlike(kept, quad); });
  _footprints.resize(quads.size());
  _covers.assign(quads.size(), {});
  _found.clear();
  _lowestChange = quads.size();
  std::size_t next = quads.size();  // the place in the new list of the next quad that stayed
  for (std::size_t i = _kept.size(); i-- > 0;) {
    if (const int later = _pairing.laterOf()[i]; later != QuadPairing::kNone) {
      next = static_cast<std::size_t>(later);
    } else {
      _found.push_back({_keptFootprints[i], next});
      _lowestChange = std::min(_lowestChange, next);
    }
  }
  for (std::size_t i = 0; i < quads.size(); ++i) {
    if (const int earlier = _pairing.earlierOf()[i]; earlier != QuadPairing::kNone) {
      _footprints[i] = _keptFootprints[earlier];
      _covers[i] = _keptCovers[earlier];
    } else {
      _footprints[i] = looks.FootprintOf(quads[i]);
      _found.push_back({_footprints[i], i + 1});
      if (!_footprints[i].IsEmpty()) _lowestChange = std::min(_lowestChange, i);
    }
  }
  FindWholeCovers();
  _changed.Clear();
  for (const Coverer& change : _found) AddUncovered(change.rect, change.lowest);
}

// Only a cover above the lowest change can hide any. A panel is drawn in slices, each opaque within but too small
// alone to be worth cutting out: slices that meet along a whole side are taken as one cover, which hides a change only
// below them both.
void ChangeFinder::FindWholeCovers() {
  _coverers.clear();
  for (std::size_t i = _lowestChange; i < _covers.size(); ++i) {
    if (_covers[i].Area() >= kLeastSlice && _pairing.earlierOf()[i] != QuadPairing::kNone)
      _coverers.push_back({_covers[i], i});
  }
  for (bool isMerged = true; isMerged;) {
    isMerged = false;
    for (std::size_t a = 0; a < _coverers.size(); ++a) {
      for (std::size_t b = a + 1; b < _coverers.size(); ++b) {
        const PixelRect both = _coverers[a].rect | _coverers[b].rect;
        if (_coverers[a].rect.Overlaps(_coverers[b].rect) ||
            both.Area() != _coverers[a].rect.Area() + _coverers[b].rect.Area())
          continue;
        _coverers[a] = {both, std::min(_coverers[a].lowest, _coverers[b].lowest)};
        _coverers.erase(_coverers.begin() + static_cast<std::ptrdiff_t>(b));
        isMerged = true;
        b = a;
      }
    }
  }
  std::erase_if(_coverers, [](const Coverer& coverer) { return coverer.rect.Area() < kLeastCover; });
  std::ranges::sort(_coverers, std::ranges::greater{}, [](const Coverer& coverer) { return coverer.rect.Area(); });
  if (_coverers.size() > kMostCovers) _coverers.resize(kMostCovers);
}

void ChangeFinder::AddUncovered(const PixelRect& footprint, std::size_t lowestAbove) {
  _pieces.assign({footprint});
  for (const Coverer& coverer : _coverers) {
    if (coverer.lowest < lowestAbove) continue;
    _cutPieces.clear();
    for (const PixelRect& piece : _pieces) AddWithout(_cutPieces, piece, coverer.rect);
    std::swap(_pieces, _cutPieces);
  }
  for (const PixelRect& piece : _pieces) _changed.Add(piece);
}

void ChangeFinder::FindAll(std::span<const Quad> quads, const Looks& looks, const PixelRect& window) {
  _changed.Clear();
  _changed.Add(window);
  _footprints.resize(quads.size());
  _covers.assign(quads.size(), {});
  for (std::size_t i = 0; i < quads.size(); ++i) _footprints[i] = looks.FootprintOf(quads[i]);
}

void ChangeFinder::Keep(std::span<const Quad> quads, engine::Vec2i size) {
  _kept.assign(quads.begin(), quads.end());
  std::swap(_keptFootprints, _footprints);
  std::swap(_keptCovers, _covers);
  _keptSize = size;
  _isKept = true;
}

}  // namespace platform
