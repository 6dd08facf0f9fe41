#pragma once

#include <string_view>

namespace com::Vantrel {

/// A won main level owes the player its coins from the win until they are paid. The debt is saved with the win, so
/// that a kill, a crash or a power cut before the payment loses nothing: the next launch pays it instead.
inline constexpr int kCoinsForLevel = 50;

/// Notes the debt. The win's own flush saves it beside the position.
void OweLevelReward();
/// Pays what a won level still owes, if anything.
void PayOwedLevelReward();
/// Pays `coins` in place of what is owed. The flush that saves the coins also clears the debt, so that a kill on
/// either side of it never pays twice.
void PayLevelReward(int coins, std::string_view reason);

}  // namespace com::Vantrel
