#pragma once

#include <string_view>

namespace com::Vantrel {

int CoinsHeld();

/// These tell the analytics the amount and its reason, and then change the player's coins. A claim's `logLine`, when
/// there is one, goes to the log between the two.
void ClaimCoins(int amount, std::string_view reason, std::string_view logLine = {});
void SpendCoins(int amount, std::string_view reason);

}  // namespace com::Vantrel
