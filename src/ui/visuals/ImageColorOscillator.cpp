/*
 * Runs a routine that carries a mixing factor from 0 to 1 and back, writing the resulting colour
 * to the image every frame. The image is looked up and its colour remembered at creation; without
 * an image the component logs an error and disables itself. Speed and colours are read anew each
 * frame, so changes show in mid-swing.
 */
#include "ui/visuals/ImageColorOscillator.h"

#include "core/CustomDebug.h"
#include "engine/canvas/Image.h"
#include "engine/system/Time.h"

namespace com::Vantrel {
namespace {

constexpr float kSlowestSpeed = 0.1f;

}  // namespace

void ImageColorOscillator::OnCreate() {
  auto& image = _references.targetImage;
  if (!image) image = object().Find<engine::Image>();
  if (!image) {
    CustomDebug::LogError("ImageColorOscillator: No Image component found. Please assign a target Image.");
    SetEnabled(false);
    return;
  }
  _originalColor = image->color;
  if (_config.startOnAwake) StartOscillation();
}

void ImageColorOscillator::StartOscillation() {
  // Starting twice would leave two routines writing the same colour, with a handle to only one of
  // them.
  if (!isOscillating() && _references.targetImage) _oscillationCoroutine = StartRoutine(Oscillate());
}

void ImageColorOscillator::ToggleOscillation() { isOscillating() ? StopOscillation() : StartOscillation(); }

void ImageColorOscillator::ResetColor() {
  StopOscillation();
  // The colour is empty if no image was found at creation, so this test also guards the handle.
  if (_originalColor) _references.targetImage->color = *_originalColor;
}

void ImageColorOscillator::SetOscillationSpeed(float speed) {
  _config.oscillationSpeed = std::max(speed, kSlowestSpeed);
}

void ImageColorOscillator::SetOscillationColors(Color startColor, Color endColor) {
  _config.startColor = startColor;
  _config.endColor = endColor;
}

engine::Routine ImageColorOscillator::Oscillate() {
  float t = 0;
  float direction = 1;
  while (true) {
    // The clamp makes the factor land exactly on an end, where it turns: at speed 2 with frames of
    // 0.1 s it goes 0.9, 1, 0.8.
    t = engine::Clamp01(t + direction * engine::Time::Delta() * _config.oscillationSpeed);
    if (t >= 1) direction = -1;
    if (t <= 0) direction = 1;
    _references.targetImage->color = Mix(_config.startColor, _config.endColor, t);
    co_await engine::NextFrame();
  }
}

}  // namespace com::Vantrel
