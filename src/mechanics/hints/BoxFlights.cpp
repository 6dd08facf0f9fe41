/*
 * Sends box pictures through the air and can call them all back. Launch() leaves the movement to
 * the picture's AnimatedImage and adds tweens for size and fading, while the list of handles lets
 * CancelAll() find the pictures that are left.
 */
#include "mechanics/hints/BoxFlights.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "ui/visuals/AnimatedImage.h"

namespace com::Vantrel {
namespace {

// The resize ends just before the landing, which sets the picture's scale back to 1.
constexpr float kResizeSeconds = AnimatedImage::kFlightSeconds - 0.02f;

void ResizeOnTheWay(SceneObject& picture, const BoxFlights::Flight& flight) {
  // Holds the resize back for as long as the picture shakes, so that it starts together with the
  // flight.
  const float delay = flight.shakesFirst ? AnimatedImage::kShakeSeconds : 0;
  picture.transform().SetLocalScale(Vec3(flight.startScale));
  engine::Tweens::Scale(picture.transform(), Vec3(flight.endScale), kResizeSeconds).SetDelay(delay);
  if (!flight.fadesOut) return;
  auto& group = picture.Get<engine::CanvasGroup>();
  engine::Tweens::Fade(group, 0, kResizeSeconds).SetDelay(delay).SetEase(engine::Ease::InCubic);
}

}  // namespace

void BoxFlights::Launch(const Template& imageTemplate, SceneObject& parent, Flight flight) {
  SceneObject& picture = imageTemplate.Instantiate(parent, Vec3(flight.start, 0));
  // Drops the handles of pictures that are gone, or the list would grow with each launch.
  std::erase(_pictures, nullptr);
  _pictures.emplace_back(picture);

  const auto landUnlessCancelled = [&picture, onLanded = flight.onLanded] {
    // CancelAll() switches a picture off before destroying it, so a landing that is still called
    // afterwards does nothing.
    if (picture.isActiveSelf() && onLanded) onLanded();
  };
  picture.Get<AnimatedImage>().SetData(flight.end, flight.sprite, landUnlessCancelled, flight.shakesFirst);
  ResizeOnTheWay(picture, flight);
}

void BoxFlights::CancelAll() {
  for (const auto& picture : std::exchange(_pictures, {})) {
    if (!picture) continue;
    picture->SetActive(false);
    picture->Destroy();
  }
}

}  // namespace com::Vantrel
