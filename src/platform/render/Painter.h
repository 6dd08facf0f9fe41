#pragma once

#include <array>

#include "engine/draw/Quad.h"
#include "platform/render/Region.h"
#include "platform/render/Texture.h"

namespace platform {

/// Draws in pixels from the top left. Whatever is drawn looks the same within a clip as it does without one, so that a
/// picture may be mended piece by piece.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Whether what it draws on holds the last picture from one frame to the next, so that only the parts that changed
  /// need to be drawn and shown.
  virtual bool keepsPicture() const = 0;
  virtual engine::Vec2i OutputSize() const = 0;
  /// Those pixels, made ready to draw.
  virtual Texture Prepare(Owned<SDL_Surface> pixels) const = 0;
  virtual void Clip(const PixelRect& rect) = 0;

  /// A picture as large as the output, to draw on in place of it. A default one when there is no room for it.
  virtual Texture NewCanvas() const = 0;
  /// Draws on that picture from now on, or on the output again when it is null.
  virtual void DrawOn(const Texture* canvas) = 0;
  /// Copies those pixels of a picture that `NewCanvas` made to the same pixels of what is drawn on.
  virtual void CopyFrom(const Texture& canvas, const PixelRect& rect) = 0;

  /// Sets the pixels to an opaque colour, without blending.
  virtual void Cover(const PixelRect& rect, engine::Color color) = 0;
  virtual void Fill(const engine::Corners& corners, const std::array<engine::Color, 4>& colors) = 0;
  /// Whether `Paint` of one texture and part of it gives the same pixels at either place and tint.
  virtual bool PaintsAlike(const engine::Corners& one, engine::Color oneTint, const engine::Corners& other,
                           engine::Color otherTint) const = 0;
  /// `points` are fractions of the texture, from its bottom left corner.
  virtual void Paint(const engine::Corners& corners, const Texture& texture, engine::Corners points,
                     engine::Color tint) = 0;

  virtual void EndFrame() = 0;
  /// Shows what was drawn on the output, of which the `changed` parts differ from what was shown last.
  virtual void Show(const Region& changed) = 0;
};

/// An upright rectangle, with its top left corner second and its bottom right one last, as the window's y is down.
bool IsUpright(const engine::Corners& corners);
/// The whole pixels that an upright rectangle covers. Its edges are rounded, not its size, so that neighbours meet
/// without a seam.
PixelRect PixelsOf(engine::Vec2 topLeft, engine::Vec2 bottomRight);
/// For a picture's points, from its top left corner, each within it.
engine::Corners FromTopLeft(engine::Corners points);

}  // namespace platform
