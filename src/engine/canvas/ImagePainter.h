#pragma once

#include "engine/canvas/Plane.h"

namespace engine {

class DrawContext;

/// Cuts an image into quads. It lives for one drawing of that image.
class ImagePainter final {
 public:
  /// `area` is the local rectangle that the picture covers.
  ImagePainter(const Image& image, const Rect& area, DrawContext& context);

  void Paint();

 private:
  void PaintStretched(const Rect& spritePart);
  void PaintSliced();
  void PaintTiled();
  void PaintSector();

  /// Crops to the horizontal fill.
  void PaintPatch(const Rect& patch, const Rect& spritePart, Vec2 magnification);
  void Emit(const Corners& localCorners, const Corners& spritePoints, Vec2 magnification);

  const Image& _image;
  Rect _area;
  Rect _filled;
  Plane _plane;
  DrawContext& _context;
};

}  // namespace engine
