/*
 * Plays one strip: the image covers the line, the canvas group fades in after the delay, and the
 * particles start at a set fraction of the fade. OnUpdate then asks HasEnded until nothing is
 * pending, and reports the end through the stored callback.
 */
#include "ui/board/effects/BlockGridLineFxObject.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace com::Vantrel {
namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

void BlockGridLineFxObject::PlayVfx(const VFXData& vFXData, std::function<void()> onComplete) {
  _state.onComplete = std::move(onComplete);
  Cover(vFXData);
  AimParticles(vFXData);
  FadeIn(vFXData.delay);
  if (engine::Tweens::IsTweening(*this)) engine::Tweens::Kill(transform());
  // With a delay of 0.2, a fade of 0.5 and a fraction of 0.4, the particles start 0.4 seconds from
  // now.
  BurstAfter(vFXData.delay + _config.fadeDuration * _config.explosioinPlayTime);
}

// The end is watched for, not scheduled, so that a strip whose fade was killed still reports it.
void BlockGridLineFxObject::OnUpdate() {
  // The callback is taken out of the state before it runs, so it fires once and may itself start
  // the strip again.
  if (_state.onComplete && HasEnded()) std::exchange(_state.onComplete, nullptr)();
}

void BlockGridLineFxObject::Cover(const VFXData& line) {
  _references.rectTransform->SetPosition(line.position).SetSizeDelta(line.sizeDelta);
  _references.image->color = line.color;
}

void BlockGridLineFxObject::AimParticles(const VFXData& line) {
  const bool isVertical = line.orientation == Orientation::Vertical;
  _references.blocksParticle->SetStartColor(line.color);
  _references.blocksParticle->transform()
      .SetAngle(isVertical ? kQuarterTurn : 0)
      .SetSizeDelta(isVertical ? Vec2(line.sizeDelta.y, line.sizeDelta.x) : line.sizeDelta);
}

void BlockGridLineFxObject::FadeIn(float delay) {
  engine::CanvasGroup& group = *_references.canvasGroup;
  engine::Tweens::Kill(group);
  group.alpha = 0;
  engine::Tweens::Fade(group, 1, _config.fadeDuration).SetDelay(delay).SetEase(_config.fadeCurve);
}

void BlockGridLineFxObject::BurstAfter(float seconds) {
  ++_state.awaitedBursts;
  CallAfter(seconds, [this] {
    --_state.awaitedBursts;
    _references.blocksParticle->Play();
  });
}

bool BlockGridLineFxObject::HasEnded() const {
  // Without the count, a strip whose fade ends or is killed before the burst would report its end
  // too early.
  return _state.awaitedBursts == 0 && !_references.blocksParticle->IsAlive() &&
         !engine::Tweens::IsTweening(*_references.canvasGroup);
}

}  // namespace com::Vantrel
