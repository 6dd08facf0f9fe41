#pragma once

#include <array>
#include <memory>

#include "engine/draw/Quad.h"
#include "platform/Sdl.h"
#include "platform/render/KeptOutput.h"
#include "platform/render/Region.h"
#include "platform/render/StillPicture.h"
#include "platform/render/Texture.h"

namespace platform {

/// Draws in pixels from the top left. Whatever is drawn looks the same within a clip as it does without one, so that a
/// picture may be mended piece by piece. These are what every painter does; what only some can do, each painter offers
/// apart, and one that cannot gives null for it.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual engine::Vec2i OutputSize() const = 0;
  /// Those pixels, made ready for this painter to draw.
  virtual std::unique_ptr<Texture> Prepare(Owned<SDL_Surface> pixels) const = 0;
  virtual void Clip(const PixelRect& rect) = 0;

  /// Sets the pixels to an opaque colour, without blending.
  virtual void Cover(const PixelRect& rect, engine::Color color) = 0;
  virtual void Fill(const engine::Corners& corners, const std::array<engine::Color, 4>& colors) = 0;
  /// Whether `Paint` of one texture and part of it gives the same pixels at either place and tint.
  virtual bool PaintsAlike(const engine::Corners& one, engine::Color oneTint, const engine::Corners& other,
                           engine::Color otherTint) const = 0;
  /// Of a texture that this painter prepared. `points` are fractions of the texture, from its bottom left corner.
  virtual void Paint(const engine::Corners& corners, const Texture& texture, engine::Corners points,
                     engine::Color tint) = 0;

  /// Lets go of what it kept for the frame alone. A painter that keeps nothing has nothing to do.
  virtual void EndFrame() {}
  /// Shows what was drawn on the output.
  virtual void Show() = 0;

  /// Where what it draws on keeps the last picture from one frame to the next.
  virtual KeptOutput* keptOutput() { return nullptr; }
  /// Where it keeps a still picture beside the output.
  virtual StillPicture* stillPicture() { return nullptr; }
};

/// An upright rectangle, with its top left corner second and its bottom right one last, as the window's y is down.
bool IsUpright(const engine::Corners& corners);
/// The whole pixels that an upright rectangle covers. Its edges are rounded, not its size, so that neighbours meet
/// without a seam.
PixelRect PixelsOf(engine::Vec2 topLeft, engine::Vec2 bottomRight);
/// For a picture's points, from its top left corner, each within it.
engine::Corners FromTopLeft(engine::Corners points);

}  // namespace platform
