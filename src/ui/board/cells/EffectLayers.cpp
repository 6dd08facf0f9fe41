/*
 * Hands cell data to inner layers, with the state rewritten for a highlight and unchanged for a
 * placement, which also starts a scale tween.
 */
#include "ui/board/cells/EffectLayers.h"

#include "engine/tween/Tweens.h"

namespace com::Vantrel {

void BlockCellPresentationHighlightFX::SetData(const Data& data) {
  ToggleVisbilbity(data.blockData.state != BlockData::State::Empty);
  if (!IsVisible()) return;
  // A named local, since Data holds only a reference and the copy must outlive both calls.
  const BlockData occupied = data.blockData.WithState(BlockData::State::Occupied);
  _references.occupiedPresentation->SetData({occupied});
  _references.disabledPresentation->SetData({occupied});
}

void BlockCellPresentationPlaceAnimation::SetData(const Data& data) {
  _references.blockCellPresentationOccupied->SetData(data);
  _references.disabledPresentation->SetData(data);
  if (!IsVisible()) return;
  Transform& grown = _references.rectTransform->SetLocalScale(Vec3(0));
  engine::Tweens::Scale(grown, Vec3(1), _config.duration).SetEase(_config.animationCurve);
}

}  // namespace com::Vantrel
