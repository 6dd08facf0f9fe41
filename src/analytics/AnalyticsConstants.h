/*
 * Gives the store keys behind the global parameters, and the fixed words for missions, steps,
 * rewards and features.
 */
#pragma once

#include "level/StoreKeys.h"

/// Keys in players' saves and words that the publisher's reports rely on: never change a value.
namespace com::Vantrel::ANALYTICS_CONSTANTS {

inline constexpr std::string_view USER_ID_KEY = "USER_ID_KEY";
// The text differs from the constant's name and is the one in players' saves. With another
// spelling the lookup would come back empty, and the version now running would be saved as the
// start version.
inline constexpr std::string_view START_VERSOIN_KEY = "FIRST_VERSOIN_KEY";
inline constexpr std::string_view SESSION_NUMBER_KEY = "SESSION_NUMBER_KEY";
// Holds the first open date as text, from which "DSI" is counted.
inline constexpr std::string_view FIRST_OPEN_KEY = "FIRST_OPEN_KEY";
inline constexpr std::string_view SESSION_START_TIME_KEY = "SESSION_START_TIME_KEY";
// The same key as the game's own level, so there is no second copy to keep in step.
inline constexpr std::string_view CURRENT_LEVEL_KEY = CONSTANTS::PLAYER_PREFS::CURRENT_LEVEL;

inline constexpr char TutorialId[] = "tutorial";
inline constexpr char TutorialName[] = "tutorial";
inline constexpr char TutorialType[] = "tutorial";
inline constexpr char MainType[] = "main";
// A char array, so that `MainMission::name` can join it to a `std::string` with `+`.
inline constexpr char MainNamePrefix[] = "main_";

inline constexpr char SoftFailStep[] = "soft_fail";
inline constexpr char FtueStep[] = "ftue";
inline constexpr char RevivedStep[] = "revived";
inline constexpr char RetryStep[] = "retry";

inline constexpr char RewardName[] = "coins";
inline constexpr char RewardType[] = "currency";
inline constexpr char NoReward[] = "no_rewards";

inline constexpr char IsFromCache[] = "is_from_cache";

namespace FeatureType {
inline constexpr char Powerup[] = "powerup";
inline constexpr char Tile[] = "tile";
}  // namespace FeatureType

namespace FailReasons {
inline constexpr char Revived[] = "Revived";
}  // namespace FailReasons

}  // namespace com::Vantrel::ANALYTICS_CONSTANTS
