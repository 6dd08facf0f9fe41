/*
 * Adds the message bus, the feedback player, the object pool and the frame-rate setter to their
 * layers, with the feedback settings read from a data file first.
 */
#include "core/FeedbackPlayer.h"
#include "core/ObjectPooler.h"
#include "core/bus/GlobalMessageSystem.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "ui/widgets/SetApplicationFrameRate.h"

namespace com::Vantrel {
namespace {

// Keeps the rows in file order. A row may leave out its sound, which is then null, or its volume,
// which is then 1.
std::vector<FeedbackPlayer::FeedbackConfig> LoadFeedbackConfigs(const Assets& assets) {
  std::vector<FeedbackPlayer::FeedbackConfig> configs;
  for (const AssetNode& row : assets.File("feedback.json").Items()) {
    row.AllowOnly({"type", "sound", "volume"});
    const float volume = row.Get("volume", 1.0f);
    // Both ends are allowed, so 0 is a valid, silent volume.
    if (volume < 0 || volume > 1) row["volume"].Fail("must be from 0 to 1");
    configs.push_back({row["type"].As<FeedbackType>(), row.Get<engine::SoundRef>("sound", nullptr), volume});
  }
  return configs;
}

}  // namespace

void BuildSharedServices(SceneBuilder& scene) {
  scene.layers.bus.Add<GlobalMessageSystem>();
  scene.layers.feedback.Add<FeedbackPlayer>(LoadFeedbackConfigs(scene.assets));
  scene.layers.pool.Add<ObjectPooler>();
  scene.layers.otherServices.Add<SetApplicationFrameRate>();
}

}  // namespace com::Vantrel
