/*
 * Turns every call of the mission interface into one record of a common shape and passes it to a
 * single method that stores it. The designated initializers name only what the call was given, so
 * the other fields keep their defaults. A reader must therefore look at the kind before trusting a
 * zero score or an empty mission.
 */
#include "services/LocalMissionAnalytics.h"

namespace com::Vantrel {

using Kind = MissionCall::Kind;

// A start carries no score, so the record's stays 0.
void LocalMissionAnalytics::MissionStarted(const Mission& mission, const ParamDictionary* additionalData) {
  Record({.kind = Kind::Started, .mission = mission}, additionalData);
}

void LocalMissionAnalytics::MissionStep(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                                        const std::optional<MissionReward>& reward,
                                        const std::optional<std::string>& stepName) {
  // The step name is optional and passes straight into the subject, so an unnamed step leaves it
  // empty.
  Record({.kind = Kind::Step, .mission = mission, .userScore = userScore, .reward = reward, .subject = stepName},
         additionalData);
}

void LocalMissionAnalytics::MissionCompleted(const Mission& mission, int userScore,
                                             const ParamDictionary* additionalData,
                                             const std::optional<MissionReward>& reward) {
  Record({.kind = Kind::Completed, .mission = mission, .userScore = userScore, .reward = reward}, additionalData);
}

void LocalMissionAnalytics::MissionFailed(const Mission& mission, int userScore, const ParamDictionary* additionalData,
                                          const std::string& failReason) {
  // The fail reason shares the subject field with the names that other kinds store there.
  Record({.kind = Kind::Failed, .mission = mission, .userScore = userScore, .subject = failReason}, additionalData);
}

void LocalMissionAnalytics::MissionAbandoned(const Mission& mission, int userScore,
                                             const ParamDictionary* additionalData) {
  Record({.kind = Kind::Abandoned, .mission = mission, .userScore = userScore}, additionalData);
}

// No mission is passed, so the record holds a default one.
void LocalMissionAnalytics::FeatureUnlocked(const std::string& featureName, const std::string& featureType,
                                            const ParamDictionary* additionalData) {
  Record({.kind = Kind::FeatureUnlocked, .subject = featureName, .featureType = featureType}, additionalData);
}

void LocalMissionAnalytics::PowerUpUsed(const Mission& mission, const std::string& powerUpName,
                                        const ParamDictionary* additionalData) {
  Record({.kind = Kind::PowerUpUsed, .mission = mission, .subject = powerUpName}, additionalData);
}

// The placement becomes the subject, while network and level have fields of their own.
void LocalMissionAnalytics::RewardVideoShown(const std::string& placement, const std::string& network, int level,
                                             const ParamDictionary* additionalData) {
  Record({.kind = Kind::RewardVideoShown, .subject = placement, .network = network, .level = level}, additionalData);
}

void LocalMissionAnalytics::Record(MissionCall call, const ParamDictionary* additionalData) {
  // Copied because the pointer is good for the call only; null leaves the field empty. Nested
  // dictionaries are shared, not copied, as they are held by pointers to const.
  if (additionalData) call.additionalData = *additionalData;
  // Once the history is full, this drops the oldest call.
  _calls.Add(std::move(call));
}

}  // namespace com::Vantrel
