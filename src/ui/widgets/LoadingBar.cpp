/*
 * Keeps a target fraction and a visible one, and runs a routine that eases the second towards the
 * first. `SetValues` moves the target, rewrites the text and restarts the routine.
 * `SetNormalizedValue` sets both fractions at once, so a routine still running finds them equal
 * and ends.
 */
#include "ui/widgets/LoadingBar.h"

#include "engine/canvas/Text.h"
#include "engine/system/Time.h"

namespace com::Vantrel {
namespace {

constexpr float kSnapDistance = 0.001f;

}  // namespace

void LoadingBar::SetValues(float current, float max) {
  _state.currentValue = current;
  _state.maxValue = max > 0 ? max : 1;
  _state.normalizedValue = _targetValue = current / _state.maxValue;
  engine::Log("CURRENT+ {} ,  Max={}", current, max);
  RefreshText();
  StartFilling();
}

void LoadingBar::SetNormalizedValue(float value) {
  _state.normalizedValue = _targetValue = _visualValue = engine::Clamp01(value);
  PlaceFill(_visualValue);
}

void LoadingBar::Reset() {
  SetNormalizedValue(0);
  RefreshText();
}

// A bar that was set or hidden on its way has not reached its value yet.
void LoadingBar::OnEnable() { StartFilling(); }

void LoadingBar::StartFilling() {
  // The old routine has to go first, or two would ease the same fraction and double its speed.
  _animationCoroutine.Stop();
  _animationCoroutine = StartRoutine(Fill());
}

engine::Routine LoadingBar::Fill() {
  while (_visualValue != _targetValue) {
    // At speed 5, a frame of 0.02 s covers 10% of the gap: from 0 towards 1 that gives 0.1, then
    // 0.19.
    _visualValue = glm::mix(_visualValue, _targetValue, engine::Clamp01(engine::Time::Delta() * _config.smoothSpeed));
    // Easing alone only creeps closer, while the loop ends on equality, so the last bit is jumped.
    if (std::abs(_targetValue - _visualValue) < kSnapDistance) _visualValue = _targetValue;
    PlaceFill(_visualValue);
    co_await engine::NextFrame();
  }
}

void LoadingBar::PlaceFill(float fraction) {
  if (!_references.fillRectTransform || !_references.containerRectTransform) return;
  Transform& fill = *_references.fillRectTransform;
  const float width = _references.containerRectTransform->rect().size().x;
  // Pulls in the right edge only: in a container 200 wide, a fraction of 0.25 gives a right offset
  // of -150.
  fill.SetOffsets(fill.offsetMin(), {-(1 - fraction) * width, fill.offsetMax().y});
}

void LoadingBar::RefreshText() {
  if (!_references.progressText) return;
  const std::string format = _config.textFormat.empty() ? "{0}/{1}" : _config.textFormat;
  // The format is known only at run time, so fmt checks it here and throws if it is malformed.
  _references.progressText->SetText(_config.showValueAsPercentage
                                        ? fmt::format("{}%", std::round(_state.normalizedValue * 100))
                                        : fmt::format(fmt::runtime(format), _state.currentValue, _state.maxValue));
}

}  // namespace com::Vantrel
