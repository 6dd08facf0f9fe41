#pragma once

#include <memory>
#include <vector>

#include "platform/render/GlyphCache.h"
#include "platform/render/Painter.h"
#include "platform/render/PictureCache.h"
#include "platform/render/QuadPairing.h"
#include "platform/render/Region.h"
#include "platform/render/Viewport.h"

namespace engine {
class DrawList;
}

namespace platform {

/// Draws lists, fitted into whatever its painter draws on, and fills the margins. Where that keeps the last
/// picture, a list is drawn only where it differs from the last one, and looks as if it were drawn whole.
class Renderer final {
 public:
  Renderer(std::unique_ptr<Painter> painter, const GameData& data, LoadBudget::Duration loadTimePerFrame);

  /// Whether what it draws on holds the last picture, so that only the parts that it drew need to be shown. A card's
  /// buffers hold none from one frame to the next, and a card draws a whole one in no time, so there it draws whole.
  bool keepsPicture() const { return _painter->keepsPicture(); }

  /// The next list is drawn from the coarsest copies of its pictures.
  void Hurry() { _budget.Forfeit(); }
  /// Draws the list where it differs from the last one, and gives the parts of the window that it drew. They are none
  /// when nothing differs.
  const Region& Draw(const engine::DrawList& list);
  /// The last picture is gone, so the next list is drawn whole.
  void Forget() { _isKept = false; }
  /// Shows what `Draw` drew.
  void Show(const Region& changed) { _painter->Show(changed); }
  /// After every frame, drawn or not: loads pictures ahead with what is left of its time.
  void FinishFrame();

 private:
  /// A quad as it lands on the window.
  struct Mark {
    engine::Corners corners;
    const Texture* texture = nullptr;  ///< none for a plain colour
    engine::Corners points{};
    engine::Color color;
  };

  /// Gives where to split the list.
  std::size_t FindChanges(std::span<const engine::Quad> quads, const Viewport& viewport, const PixelRect& window);
  bool LooksAlike(const engine::Quad& kept, const engine::Quad& quad, const Viewport& viewport,
                  const PixelRect& window) const;
  void FindAll(std::span<const engine::Quad> quads, const Viewport& viewport, const PixelRect& window);
  std::size_t ChooseSplit(std::size_t lowestChange, std::size_t keptSplit, std::size_t count);
  void FindChangesBelow(std::size_t split);
  void DrawPart(const PixelRect& part, const Texture* still, std::span<const engine::Quad> quads, std::size_t from,
                const Viewport& viewport, const PixelRect& window);
  void DrawMargins(const engine::Rect& canvas, engine::Vec2 outputSize);
  Mark MarkOf(const engine::Quad& quad, const Viewport& viewport);
  /// Where it may change pixels.
  PixelRect FootprintOf(const engine::Quad& quad, const Viewport& viewport, const PixelRect& window) const;
  void Keep(std::span<const engine::Quad> quads, engine::Vec2i size, std::size_t split);

  std::unique_ptr<Painter> _painter;
  LoadBudget _budget;
  PictureCache _pictures;
  GlyphCache _glyphs;
  bool _isSharp = true;

  bool _isKept = false;
  engine::Vec2i _keptSize{0};
  std::vector<engine::Quad> _kept;
  std::vector<PixelRect> _keptFootprints;
  std::vector<PixelRect> _footprints;  // of the list being drawn
  QuadPairing _pairing;
  Region _changed;

  // The still layers: the quads of the kept list below the split, drawn from the background up on a picture of their
  // own. A part of the window is mended by a copy from it, and only the quads above the split are drawn over that.
  Texture _still;
  std::size_t _split = 0;
  Region _stillChanged;
  /// Of the frames drawn in parts since the split was last chosen: how many, and the lowest quad that changed.
  int _framesSinceSplit = 0;
  std::size_t _lowestChange = 0;
};

}  // namespace platform
