/*
 * Fills a hole's pictures from its profile once the layer has found that the cell is disabled.
 * Both layers share the profile lookup and the item drawing, and differ in which picture of the
 * item they take.
 */
#include "ui/board/cells/HoleLayers.h"

#include "core/CustomDebug.h"
#include "engine/canvas/Image.h"

namespace com::Vantrel {
namespace {

const BlockDataProfile* ProfileOf(const BlockData& hole) {
  if (!hole.profile) CustomDebug::LogError("A hole has no profile");
  return hole.profile.get();
}

void ShowItem(engine::Image& image, const BlockDataProfile& profile, SpriteRef BlockItemProfile::*picture) {
  const BlockItemProfile* item = profile.itemProfile.get();
  if (item) image.sprite = item->*picture;
  // Without an item the old sprite stays but turns fully transparent, so a reused image shows
  // nothing of it.
  image.color.a = item ? 1 : 0;
}

}  // namespace

void BlockCellPresentationDisabled::SetData(const Data& data) {
  if (!ShowWhen(data, BlockData::State::Disabled)) return;
  if (const BlockDataProfile* profile = ProfileOf(data.blockData)) {
    _references.baseImage->sprite = profile->sprite;
    ShowItem(*_references.itemImage, *profile, &BlockItemProfile::sprite);
  }
}

void BlockCellPresentationDisabledShadow::SetData(const Data& data) {
  if (!ShowWhen(data, BlockData::State::Disabled)) return;
  if (const BlockDataProfile* profile = ProfileOf(data.blockData)) {
    ShowItem(*_references.itemImage, *profile, &BlockItemProfile::boxShadow);
  }
}

}  // namespace com::Vantrel
