#pragma once

#include <string_view>

namespace com::Vantrel {

/// The places in the game that offer a rewarded video.
enum class PLACEMENTS_ENUM { REVIVE, WIN, FREE_COINS, REVIVE_RESULT_SCREEN, HINT, EXTRAMOVES };

/// Their names, as the ad services and the analytics know them.
namespace PLACEMENTS {
inline constexpr std::string_view REVIVE = "RVRevive";
inline constexpr std::string_view WIN = "RVBoostWinReward";
inline constexpr std::string_view FREE_COINS = "RVFreeCoins";
inline constexpr std::string_view REVIVE_RESULT_SCREEN = "RVReviveResultScreen";
inline constexpr std::string_view HINT = "Hint";
inline constexpr std::string_view EXTRAMOVES = "ExtraMoves";
}  // namespace PLACEMENTS

namespace PLACEMENTS_ENUM_EXTENSION {

/// Empty for a value that is no placement.
constexpr std::string_view GetPlacementName(PLACEMENTS_ENUM placement) {
  switch (placement) {
    case PLACEMENTS_ENUM::REVIVE: return PLACEMENTS::REVIVE;
    case PLACEMENTS_ENUM::WIN: return PLACEMENTS::WIN;
    case PLACEMENTS_ENUM::FREE_COINS: return PLACEMENTS::FREE_COINS;
    case PLACEMENTS_ENUM::REVIVE_RESULT_SCREEN: return PLACEMENTS::REVIVE_RESULT_SCREEN;
    case PLACEMENTS_ENUM::HINT: return PLACEMENTS::HINT;
    case PLACEMENTS_ENUM::EXTRAMOVES: return PLACEMENTS::EXTRAMOVES;
  }
  return {};
}

}  // namespace PLACEMENTS_ENUM_EXTENSION
}  // namespace com::Vantrel
