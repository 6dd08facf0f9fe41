#pragma once

#include <span>
#include <vector>

#include "platform/render/QuadPairing.h"
#include "platform/render/Region.h"

namespace platform {

/// Finds where on the window a list differs from the last one that was drawn. Outside the old footprints of the quads
/// that went and the new ones of those that came, every pixel is covered by the same quads in the same order as
/// before, so it stays as it is. So does a pixel that a quad which stayed covers opaquely, where nothing above that
/// quad came or went: what changed below it cannot show.
class ChangeFinder final {
 public:
  /// How quads land on the window.
  class Looks {
   public:
    /// Where it may change pixels.
    virtual PixelRect FootprintOf(const engine::Quad& quad) const = 0;
    /// Whether the two, although they differ, draw the same pixels.
    virtual bool LooksAlike(const engine::Quad& kept, const engine::Quad& quad) const = 0;

   protected:
    ~Looks() = default;
  };

  /// Whether the last list is known and was drawn at that size, so that the next may be compared with it.
  bool CanCompare(engine::Vec2i size) const { return _isKept && size == _keptSize; }
  void Find(std::span<const engine::Quad> quads, const Looks& looks);
  /// Takes the whole window as changed.
  void FindAll(std::span<const engine::Quad> quads, const Looks& looks, const PixelRect& window);

  /// The drawer may widen it, as drawing a little more can cost less.
  Region& changed() { return _changed; }
  const Region& changed() const { return _changed; }
  /// The lowest place in the list from which on the quads are drawn anew: one that came, or the one after a quad that
  /// went. The size of the list when nothing changed. Known after `Find`.
  std::size_t lowestChange() const { return _lowestChange; }
  const QuadPairing& pairing() const { return _pairing; }
  std::span<const PixelRect> footprints() const { return _footprints; }
  std::span<const PixelRect> keptFootprints() const { return _keptFootprints; }
  /// Of the list being drawn, where each quad covers the window opaquely, as far as is known: a quad that stayed
  /// covers what it covered before, and the drawer tells of those that came as it draws them.
  std::span<PixelRect> covers() { return _covers; }

  /// The list has been drawn, and the next is compared with it.
  void Keep(std::span<const engine::Quad> quads, engine::Vec2i size);
  /// The last picture is gone.
  void Forget() { _isKept = false; }

 private:
  /// Where quads that stayed cover the window opaquely, from `lowest` on in the list.
  struct Coverer {
    PixelRect rect;
    std::size_t lowest;
  };

  /// Finds, of the covers of the quads that stayed, those worth cutting out of the changes.
  void FindWholeCovers();
  /// Adds what of a footprint no cover of a quad from `lowestAbove` on hides.
  void AddUncovered(const PixelRect& footprint, std::size_t lowestAbove);

  bool _isKept = false;
  engine::Vec2i _keptSize{0};
  std::vector<engine::Quad> _kept;
  std::vector<PixelRect> _keptFootprints;
  std::vector<PixelRect> _footprints;  // of the list being drawn
  std::vector<PixelRect> _keptCovers;
  std::vector<PixelRect> _covers;
  QuadPairing _pairing;
  Region _changed;
  std::size_t _lowestChange = 0;
  // Kept for their memory.
  std::vector<Coverer> _coverers;  ///< those worth cutting out, the largest first
  std::vector<Coverer> _found;     ///< the footprints of the changes, below the quads from `lowest` on
  std::vector<PixelRect> _pieces;
  std::vector<PixelRect> _cutPieces;
};

}  // namespace platform
