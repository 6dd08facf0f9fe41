/*
 * Turns a feedback type into a sound and, for the two board types, a light tap. The constructor
 * fills a lookup by type, and PlayFeedback reads it. Sounds go through an audio source that
 * OnCreate adds only when this component has become the instance.
 */
#include "core/FeedbackPlayer.h"

#include "core/CustomDebug.h"
#include "engine/system/Audio.h"

namespace com::Vantrel {
namespace {

bool TouchesTheBoard(FeedbackType type) {
  return type == FeedbackType::BlockPickupFromGrid || type == FeedbackType::BlockPlacing;
}

}  // namespace

FeedbackPlayer::FeedbackPlayer(const std::vector<FeedbackConfig>& feedbackConfigs) {
  for (const FeedbackConfig& config : feedbackConfigs) _configLookup[config.type] = config;
}

void FeedbackPlayer::OnCreate() {
  if (ClaimInstance()) _audioSource = object().Add<engine::AudioSource>();
}

void FeedbackPlayer::PlayFeedback(FeedbackType type) {
  // Done before the lookup, so a board type without a configuration still gives its tap.
  if (hapticsEnabled && TouchesTheBoard(type)) engine::PlayLightHaptic();

  const auto found = _configLookup.find(type);
  if (found == _configLookup.end()) {
    CustomDebug::LogWarning(fmt::format("No feedback configuration found for {0}", engine::EnumName(type)));
    return;
  }
  const FeedbackConfig& config = found->second;
  if (soundEnabled && config.sound) _audioSource->PlayOnce(*config.sound, config.volume);
}

void FeedbackPlayer::StopHaptic(FeedbackType type) {
  if (auto haptic = _activeHaptics.extract(type)) haptic.mapped().Stop();
}

void FeedbackPlayer::StopAllFeedback() {
  _audioSource->Stop();
  for (auto& [type, haptic] : _activeHaptics) haptic.Stop();
  _activeHaptics.clear();
}

}  // namespace com::Vantrel
