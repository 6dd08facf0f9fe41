/*
 * Shows the amount of one resource and counts up or down to each new amount. It takes the first
 * amount straight from the `ResourceManager`, then follows its change events. `Count` starts a
 * tween that calls `Show` at each step, and `FinishCounting` ends it on the exact target, whether
 * the tween completes or all tweens are killed.
 */
#include "level/resources/ResourceDisplayUI.h"

#include <cmath>

#include "engine/canvas/Text.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "level/resources/ResourceManager.h"

namespace com::Vantrel {
namespace {

constexpr int kTestStepMin = -50;
constexpr int kTestStepEnd = 100;

}  // namespace

void ResourceDisplayUI::OnCreate() {
  if (_config.countDuration <= 0) _config.countDuration = 1;
  if (_config.displayFormat.empty()) _config.displayFormat = "{0}";

  ResourceManager& store = *ResourceManager::Instance();
  _state.targetValue = store.GetResourceAmount(_config.resourceType);
  Show(_state.targetValue);
  store.events().OnResourceChanged.Subscribe(*this, &ResourceDisplayUI::OnResourceChanged);
  // The end of a fly-out kills every tween, and must not leave a wrong amount on show.
  engine::Tweens::AllKilled().Subscribe(*this, [this] {
    if (_state.isAnimating) FinishCounting();
  });
}

// Changes only the number on show, not the stored amount. The result stops at 0: a step of -50
// from 20 counts down to 0.
void ResourceDisplayUI::TestRandomCount() {
  Count(_state.displayValue, std::max(0, _state.displayValue + engine::Random().Int(kTestStepMin, kTestStepEnd)));
}

void ResourceDisplayUI::OnResourceChanged(ResourceType type, int previousAmount, int newAmount) {
  if (type == _config.resourceType) Count(previousAmount, newAmount);
}

void ResourceDisplayUI::Count(int from, int to) {
  // The tween runs over the progress, because a float cannot hold a large amount exactly.
  const auto showStep = [this, from, to](float progress) {
    // The clamp keeps an easing that overshoots from showing an amount beyond the target. From 10
    // to 20, a progress of 0.25 gives 12.5, shown as 13.
    Show(static_cast<int>(std::round(std::lerp<double>(from, to, engine::Clamp01(progress)))));
  };
  // The running tween is killed before its handle is overwritten. Otherwise it would go on writing
  // its own numbers over the new count.
  _state.currentTween.Kill();
  _state = {.displayValue = from, .targetValue = to, .isAnimating = true, .currentTween = {}};
  _state.currentTween = engine::Tweens::Value(*this, 0, 1, _config.countDuration, showStep)
                            .SetEase(_config.easingType)
                            .OnComplete(*this, [this] { FinishCounting(); });
}

void ResourceDisplayUI::FinishCounting() {
  _state.isAnimating = false;
  Show(_state.targetValue);
}

void ResourceDisplayUI::Show(int value) {
  _state.displayValue = value;
  // The format comes from the config, so it is checked only when used, and a malformed one throws
  // here. Without a text the value is still tracked.
  if (_references.valueText) _references.valueText->SetText(fmt::format(fmt::runtime(_config.displayFormat), value));
}

}  // namespace com::Vantrel
