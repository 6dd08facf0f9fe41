#pragma once

#include <compare>
#include <vector>

#include "platform/render/FrameCache.h"
#include "platform/render/Painter.h"
#include "platform/render/PixelTexture.h"

namespace platform {

/// Draws itself, on pixels that keep the last picture: a window's, where there is no graphics card, or a picture's.
/// It stretches a picture as SDL does, smoothed, and tints and blends it in one pass of its own. Only what changed is
/// shown, and it keeps a still picture beside its output.
class PixelPainter final : public Painter, public KeptOutput, public StillPicture {
 public:
  /// On those pixels, which stay the caller's.
  explicit PixelPainter(SDL_Surface& pixels);
  /// On the window's pixels.
  explicit PixelPainter(SDL_Window& window);
  ~PixelPainter() override;

  engine::Vec2i OutputSize() const override;
  std::unique_ptr<Texture> Prepare(Owned<SDL_Surface> pixels) const override;
  void Clip(const PixelRect& rect) override { _clip = rect; }

  void Cover(const PixelRect& rect, engine::Color color) override;
  void Fill(const engine::Corners& corners, const std::array<engine::Color, 4>& colors) override;
  bool PaintsAlike(const engine::Corners& one, engine::Color oneTint, const engine::Corners& other,
                   engine::Color otherTint) const override;
  void Paint(const engine::Corners& corners, const Texture& texture, engine::Corners points,
             engine::Color tint) override;
  PixelRect CoverOf(const engine::Corners& corners, const Texture* texture, engine::Corners points,
                    engine::Color tint) const override;

  void EndFrame() override;
  void Show() override;

  KeptOutput* keptOutput() override { return this; }
  void ShowParts(const Region& changed) override;

  StillPicture* stillPicture() override { return this; }
  bool ReadyStill() override;
  void DrawOnStill(bool isOn) override { _isOnStill = isOn; }
  void CopyFromStill(const PixelRect& rect) override;
  bool CopyFromStillUnder(const PixelRect& rect, const engine::Corners& corners, const Texture& texture,
                          engine::Corners points, engine::Color tint) override;

  /// The bytes of the stretched copies that it keeps from one frame to the next.
  std::size_t keptBytes() const { return _stretched.bytes(); }
  /// How many copies it has stretched, kept or not: the dearest part of drawing a picture at a new size.
  std::size_t stretchCount() const { return _stretchCount; }

 private:
  /// A part of a texture at a size on the screen.
  struct Stretch {
    std::uint64_t texture;
    std::array<int, 6> pixels;  ///< the part's left, top, width and height, then the width and height on the screen

    auto operator<=>(const Stretch&) const = default;
  };

  /// What is drawn on: the still picture, or else the output. Null when the window has none.
  SDL_Surface* Target() const;
  /// Where the output's pixels are drawn, which are the window's own unless it holds them in another format.
  SDL_Surface* Output() const;
  void Blit(const engine::Corners& corners, const PixelTexture& texture, const engine::Corners& points,
            engine::Color tint);
  /// The part of a texture that an upright copy takes, in its texels.
  static PixelRect SourceOf(const PixelTexture& texture, const engine::Corners& points);
  /// Too large to stretch: stray.
  bool IsTooLarge(engine::Vec2i stretchedSize) const;
  /// Worth keeping stretched, whether cut or not.
  bool IsSmall(const PixelRect& target) const;
  /// The part of the texture stretched to that size, kept or made afresh. Null when it would be too large.
  const SDL_Surface* Stretched(const PixelTexture& texture, const Stretch& copy, bool isKept, bool isCut);

  SDL_Surface* _pixels = nullptr;
  SDL_Window* _window = nullptr;
  /// For a window whose pixels are of another format: the picture, copied to them as it is shown.
  mutable Owned<SDL_Surface> _converted;
  Owned<SDL_Surface> _still;
  bool _isOnStill = false;
  PixelRect _clip;
  FrameCache<Stretch, PixelTexture> _stretched;
  Owned<SDL_Surface> _fresh;  ///< a large picture stretched for one drawing
  /// Large pictures stretched afresh and cut by a part, which other parts of the frame may draw again.
  struct FreshCut {
    Stretch copy;
    Owned<SDL_Surface> pixels;
  };
  std::vector<FreshCut> _cutFresh;
  /// Large pictures stretched afresh within the last few frames drawn, each with the frame that stretched it.
  struct RecentFresh {
    Stretch copy;
    std::uint64_t frame;
  };
  std::vector<RecentFresh> _recentFresh;
  std::uint64_t _frame = 0;  ///< of those drawn
  std::size_t _stretchCount = 0;
};

}  // namespace platform
