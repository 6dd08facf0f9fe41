#pragma once

#include <optional>
#include <string>

namespace com::Vantrel {

class ParamDictionary;

/// One attempt at one piece of play, as the publisher counts it.
struct Mission {
  bool isTutorial = false;
  std::string type;
  std::string name;
  std::string id;
  int attempt = 0;

  bool operator==(const Mission&) const = default;
};

struct MissionReward {
  std::string name;
  std::string type;
  int amount = 0;

  bool operator==(const MissionReward&) const = default;
};

/// The mission analytics of the publisher's SDK. `additionalData` may be null and is read during the call only.
class IMissionAnalytics {
 public:
  virtual void MissionStarted(const Mission& mission, const ParamDictionary* additionalData) = 0;
  virtual void MissionStep(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                           const std::optional<MissionReward>& reward, const std::optional<std::string>& stepName) = 0;
  virtual void MissionCompleted(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                                const std::optional<MissionReward>& reward) = 0;
  virtual void MissionFailed(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                             const std::string& failReason) = 0;
  virtual void MissionAbandoned(const Mission& mission, int userScore, const ParamDictionary* additionalData) = 0;

  virtual void FeatureUnlocked(const std::string& featureName, const std::string& featureType,
                               const ParamDictionary* additionalData) = 0;
  /// The service does not ask whether this mission is a tutorial.
  virtual void PowerUpUsed(const Mission& mission, const std::string& powerUpName,
                           const ParamDictionary* additionalData) = 0;
  virtual void RewardVideoShown(const std::string& placement, const std::string& network, int level,
                                const ParamDictionary* additionalData) = 0;

 protected:
  ~IMissionAnalytics() = default;
};

}  // namespace com::Vantrel
