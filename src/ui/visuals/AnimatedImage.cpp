/*
 * Shows a sprite, shakes it if asked, flies it to an end position and then reports back. SetData
 * starts the chain, and each tween's completion triggers the next step.
 */
#include "ui/visuals/AnimatedImage.h"

#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"

namespace com::Vantrel {
namespace {

constexpr engine::Tweens::Shake kShake{.strength = 10, .vibrato = 20, .randomness = 90};
constexpr float kLingerSeconds = 2;

}  // namespace

void AnimatedImage::SetData(Vec2 anchoredEndPos, SpriteRef sprite, std::function<void()> onComplete, bool canshake) {
  _endPosition = anchoredEndPos;
  _onComplete = std::move(onComplete);

  engine::Image& visuals = *_references.animVisuals;
  // The sprite goes in first, because the native size is taken from it.
  visuals.sprite = std::move(sprite);
  visuals.SetNativeSize();
  visuals.object().SetActive(true);

  if (canshake) {
    // The flight waits for the shake to end, since both move the same transform.
    engine::Tweens::ShakePosition(transform(), kShakeSeconds, kShake).OnComplete(*this, [this] { Fly(); });
  } else {
    Fly();
  }
}

void AnimatedImage::Fly() {
  engine::Log("TWEENING ANCHOREDENDPOS= {}", _endPosition);
  engine::Tweens::MoveAnchored(transform(), _endPosition, kFlightSeconds)
      .SetEase(engine::Ease::OutSine)
      .OnComplete(*this, [this] { Land(); });
}

void AnimatedImage::Land() {
  transform().SetLocalScale(Vec3(1));
  _references.animVisuals->object().SetActive(false);
  // The image is hidden at once but destroyed only two seconds later, so this object still exists
  // while the callback runs.
  object().Destroy(kLingerSeconds);
  if (_onComplete) _onComplete();
}

}  // namespace com::Vantrel
