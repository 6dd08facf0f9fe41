#pragma once

#include "engine/base/Describe.h"
#include "services/IMissionAnalytics.h"
#include "services/ParamDictionary.h"
#include "services/RecentHistory.h"

namespace com::Vantrel {

/// One call that the stand-in received. What the kind of call does not pass stays empty.
struct MissionCall {
  enum class Kind { Started, Step, Completed, Failed, Abandoned, FeatureUnlocked, PowerUpUsed, RewardVideoShown };
  BOOST_DESCRIBE_NESTED_ENUM(Kind, Started, Step, Completed, Failed, Abandoned, FeatureUnlocked, PowerUpUsed,
                             RewardVideoShown)

  Kind kind = Kind::Started;
  Mission mission;
  int userScore = 0;
  std::optional<MissionReward> reward;
  /// The step's, the feature's or the power-up's name, the fail reason, or the placement. A step may have none.
  std::optional<std::string> subject;
  std::string featureType;
  std::string network;
  int level = 0;
  std::optional<ParamDictionary> additionalData;  ///< as it was at the time of the call
};

/// Stands in for the publisher's mission analytics: it remembers the latest calls and sends nothing.
class LocalMissionAnalytics final : public IMissionAnalytics {
 public:
  void MissionStarted(const Mission& mission, const ParamDictionary* additionalData) override;
  void MissionStep(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                   const std::optional<MissionReward>& reward, const std::optional<std::string>& stepName) override;
  void MissionCompleted(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                        const std::optional<MissionReward>& reward) override;
  void MissionFailed(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                     const std::string& failReason) override;
  void MissionAbandoned(const Mission& mission, int userScore, const ParamDictionary* additionalData) override;
  void FeatureUnlocked(const std::string& featureName, const std::string& featureType,
                       const ParamDictionary* additionalData) override;
  void PowerUpUsed(const Mission& mission, const std::string& powerUpName,
                   const ParamDictionary* additionalData) override;
  void RewardVideoShown(const std::string& placement, const std::string& network, int level,
                        const ParamDictionary* additionalData) override;

  const std::deque<MissionCall>& calls() const { return _calls.records(); }
  std::deque<MissionCall> TakeCalls() { return _calls.Take(); }

 private:
  static constexpr std::size_t kRememberedCalls = 128;

  void Record(MissionCall call, const ParamDictionary* additionalData);

  RecentHistory<MissionCall> _calls{kRememberedCalls};
};

}  // namespace com::Vantrel
