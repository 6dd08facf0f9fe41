/*
 * Puts rewarded video on the ad manager's object: the manager, its two providers, and the
 * components that start them up. The mediation service is handed both to a provider and to its
 * startup handler, so the two work on the same object.
 */
#include "ads/RewardedVideoManager.h"
#include "ads/providers/LevelPlayRewardedVideoManager.h"
#include "ads/providers/OrvikAdsRewardedVideoManager.h"
#include "ads/startup/LevelPlayRewardedAdsHandler.h"
#include "ads/startup/OrvikSDKManager.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "services/LocalServices.h"
#include "services/LocalServicesClock.h"

namespace com::Vantrel {
namespace {

// Fail throws, so a return means that the code has exactly the given length and that the search
// found no character outside the alphabet.
void CheckCode(const AssetNode& node, std::size_t length, std::string_view alphabet, std::string_view inWords) {
  const auto code = node.As<std::string>();
  if (code.size() != length || code.find_first_not_of(alphabet) != code.npos) {
    node.Fail(fmt::format("must be {} {}", length, inWords));
  }
}

LevelPlayRewardedAdsHandler::Config ReadSettings(const Assets& assets) {
  const AssetNode settings = assets.File("ads.json");
  CheckCode(settings["appKey"], 9, "0123456789abcdef", "lowercase hexadecimal characters");
  CheckCode(settings["rewardedAdUnitId"], 16, "0123456789abcdefghijklmnopqrstuvwxyz", "lowercase letters and digits");
  // Reading the whole record also refuses any field in the file that the config does not describe.
  return settings.As<LevelPlayRewardedAdsHandler::Config>();
}

}  // namespace

void BuildAds(SceneBuilder& scene) {
  LocalServices& services = scene.services;
  SceneObject& ads = scene.layers.adManager;

  // The order in the braces is the order of priority, and as braces are evaluated from left to
  // right, also the order in which the two providers are added.
  ads.Add<RewardedVideoManager>().references().adProvidersPriorityOrder = {
      ads.Add<LevelPlayRewardedVideoManager>(services.adMediation),
      ads.Add<OrvikAdsRewardedVideoManager>(services.publisherAds, services.missionAnalytics),
  };
  ads.Add<LevelPlayRewardedAdsHandler>(services.adMediation).config() = ReadSettings(scene.assets);
  ads.Add<OrvikSDKManager>(services.publisherCore, services.quillon);
  engine::OverlayRoot().AddChild("LocalServices").Add<LocalServicesClock>(services);
}

}  // namespace com::Vantrel
