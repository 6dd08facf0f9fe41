/*
 * Shows a piece's sprite at its own size and limits hit testing to its opaque parts when the
 * sprite's pixels can be read.
 */
#include "ui/board/TilesSpecialPresentation.h"

#include "engine/canvas/Image.h"
#include "engine/draw/Sprite.h"

namespace com::Vantrel {
namespace {

constexpr float kAlphaHitThreshold = 0.1f;

}  // namespace

void TilesSpecialPresentation::SetSpecialTile(SpriteRef sprite) {
  // The new sprite goes in first, as the native size is taken from it.
  _references.image->sprite = std::move(sprite);
  _references.image->SetNativeSize();
}

void TilesSpecialPresentation::OnStart() {
  engine::Image& image = *_references.image;
  if (!image.sprite) return;
  if (image.sprite->alphaAt) {
    image.alphaHitThreshold = kAlphaHitThreshold;
  } else {
    engine::LogWarning(
        "Sprite texture is not readable. Enable 'Read/Write' in import settings if alpha hit test is needed.");
  }
}

}  // namespace com::Vantrel
