#pragma once

#include <array>
#include <compare>
#include <optional>

#include "engine/draw/Quad.h"
#include "platform/render/FrameCache.h"
#include "platform/render/Region.h"
#include "platform/render/Texture.h"

namespace platform {

/// Whether it is SDL's own software renderer.
bool IsSoftware(SDL_Renderer& renderer);

/// SDL's drawing calls, in pixels from the top left. Whatever is drawn looks the same within a clip as it does
/// without one, so that a picture may be mended piece by piece.
class Painter final {
 public:
  explicit Painter(SDL_Renderer& renderer);

  /// Only SDL's own software renderer keeps what it drew on the window from one frame to the next.
  bool isSoftware() const { return _isSoftware; }
  engine::Vec2i OutputSize() const;
  void Clip(const PixelRect& rect);

  /// A picture as large as the output, in its pixel format, to draw on in place of it. A default one when there is no
  /// room for it.
  Texture NewCanvas() const;
  /// Draws on that picture from now on, or on the output again when it is null.
  void DrawOn(const Texture* canvas);
  /// Copies those pixels of a picture that `NewCanvas` made to the same pixels of what is drawn on.
  void CopyFrom(const Texture& canvas, const PixelRect& rect);

  /// Sets the pixels to an opaque colour, without blending.
  void Cover(const PixelRect& rect, engine::Color color);
  void Fill(const engine::Corners& corners, const std::array<engine::Color, 4>& colors);
  /// Whether `Paint` of one texture and part of it gives the same pixels at either place and tint.
  bool PaintsAlike(const engine::Corners& one, engine::Color oneTint, const engine::Corners& other,
                   engine::Color otherTint) const;
  /// `points` are fractions of the texture, from its bottom left corner.
  void Paint(const engine::Corners& corners, const Texture& texture, engine::Corners points, engine::Color tint);

  void EndFrame();

 private:
  /// A part of a texture at a size on the screen, tinted.
  struct Stretch {
    std::uint64_t texture;
    std::array<int, 6> pixels;  ///< the part's left, top, width and height, then the width and height on the screen
    std::array<std::uint8_t, 4> tint;
    bool covers;  ///< whether the tint leaves an opaque picture opaque

    auto operator<=>(const Stretch&) const = default;
  };

  void Blit(const engine::Corners& corners, const Texture& texture, const engine::Corners& points, engine::Color tint);
  void Copy(const Texture& texture, const SDL_Rect* source, const SDL_Rect& target, engine::Color tint);
  /// Worth keeping stretched, whether cut or not.
  bool IsSmall(const SDL_Rect& target) const;
  /// The part of the texture stretched and tinted as `copy` says. Null when it would be too large.
  const Texture* Kept(const Texture& texture, const SDL_Rect& source, const Stretch& copy);
  void ApplyClip();

  SDL_Renderer& _renderer;
  bool _isSoftware;
  std::optional<PixelRect> _clip;
  FrameCache<Stretch, Texture> _stretched;
};

}  // namespace platform
