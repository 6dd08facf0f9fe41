#pragma once

#include "engine/draw/Quad.h"
#include "platform/render/Region.h"
#include "platform/render/Texture.h"

namespace platform {

/// What a painter can do that keeps a picture as large as its output beside it: the still layers of a list are drawn on
/// that, and a part of the output is mended by a copy from it.
class StillPicture {
 public:
  /// Makes it as large as the output, when it is not, and tells whether there is room for it. A picture made anew
  /// holds nothing yet.
  virtual bool ReadyStill() = 0;
  /// Draws on it from now on, or on the output again.
  virtual void DrawOnStill(bool isOn) = 0;
  /// Copies those of its pixels to the same pixels of the output.
  virtual void CopyFromStill(const PixelRect& rect) = 0;
  /// Does what `CopyFromStill` of the rect and then `Paint` of the texture within it would, where it can do both in one
  /// pass, and tells whether it did.
  virtual bool CopyFromStillUnder(const PixelRect& rect, const engine::Corners& corners, const Texture& texture,
                                  engine::Corners points, engine::Color tint) = 0;

 protected:
  ~StillPicture() = default;
};

}  // namespace platform
