#pragma once

#include <string_view>

/// The keys of the saved state that more than one part of the game reads. They are in players' saves: never rename one.
namespace com::Vantrel::CONSTANTS::PLAYER_PREFS {

/// The player's position, counted from 0: the main level, the sub-level within it, and the sub-levels before it in all.
inline constexpr std::string_view CURRENT_MAIN_LEVEL = "current_Main_level";
inline constexpr std::string_view CURRENT_SUB_LEVEL = "current_Sub_level";
inline constexpr std::string_view CURRENT_LEVEL = "current_level";

inline constexpr std::string_view CURRENT_ATTEMPT = "current_attempt";
inline constexpr std::string_view LAST_LEVEL_ID = "last_level_id";
inline constexpr std::string_view IS_TUTORIAL_PLAYED = "is_tutorial_played";
/// The coins that the last main level won still owes. A save without it owes nothing.
inline constexpr std::string_view LEVEL_REWARD_OWED = "level_reward_owed";

}  // namespace com::Vantrel::CONSTANTS::PLAYER_PREFS
