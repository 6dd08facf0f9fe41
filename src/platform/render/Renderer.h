#pragma once

#include <memory>

#include "platform/render/ChangeFinder.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Painter.h"
#include "platform/render/PictureCache.h"
#include "platform/render/StillLayer.h"
#include "platform/render/Viewport.h"

namespace engine {
class DrawList;
}

namespace platform {

/// Draws lists, fitted into whatever its painter draws on, and fills the margins. Where that keeps the last
/// picture, a list is drawn only where it differs from the last one, and looks as if it were drawn whole. Where the
/// painter keeps a still picture too, the still layers are mended there, and copied from there.
class Renderer final {
 public:
  Renderer(std::unique_ptr<Painter> painter, const GameData& data, LoadBudget::Duration loadTimePerFrame);

  /// The next list is drawn from the coarsest copies of its pictures.
  void Hurry() { _budget.Forfeit(); }
  /// Draws the list where it differs from the last one, and gives the parts of the window that it drew. They are none
  /// when nothing differs.
  const Region& Draw(const engine::DrawList& list);
  /// The last picture is gone, so the next list is drawn whole.
  void Forget() { _changes.Forget(); }
  /// Shows what `Draw` drew.
  void Show(const Region& changed);
  /// After every frame, drawn or not: loads pictures ahead with what is left of its time.
  void FinishFrame();

 private:
  /// A quad as it lands on the window.
  struct Mark {
    engine::Corners corners;
    bool isPicture = false;
    const Texture* texture = nullptr;  ///< none for a picture that cannot be read
    engine::Corners points{};
    engine::Color color;
  };

  /// Draws those quads of the list whose footprints meet the part: from `from` on, over the still picture when
  /// `isOverStill`, and otherwise from the background up, so that nothing of the last picture shows through.
  void DrawPart(const PixelRect& part, bool isOverStill, std::span<const engine::Quad> quads, std::size_t from,
                const Viewport& viewport, const PixelRect& window);
  /// Copies the part from the still picture and draws the quad over it in one pass, where the painter can; tells
  /// whether it did.
  bool CopyFromStillUnder(const PixelRect& part, const engine::Quad& quad, std::size_t index, const Viewport& viewport,
                          const PixelRect& window);
  /// Notes where the quad covers the window opaquely, the first time it is drawn, and gives its clip.
  PixelRect NoteCover(const Mark& mark, std::size_t index, const engine::Quad& quad, const Viewport& viewport,
                      const PixelRect& window);
  void DrawMargins(const engine::Rect& canvas, engine::Vec2 outputSize);
  Mark MarkOf(const engine::Quad& quad, const Viewport& viewport);

  std::unique_ptr<Painter> _painter;
  LoadBudget _budget;
  PictureCache _pictures;
  GlyphCache _glyphs;
  bool _isSharp = true;
  ChangeFinder _changes;
  /// Of the list being drawn, the quads whose covers are not known yet: those that came.
  std::vector<bool> _isToCover;
  StillLayer _stillLayer;
};

}  // namespace platform
