#pragma once

#include <string_view>

namespace com::Vantrel {

int CoinsHeld();

/// These tell the analytics the amount and its reason, and then change the player's coins.
void ClaimCoins(int amount, std::string_view reason);
void SpendCoins(int amount, std::string_view reason);

}  // namespace com::Vantrel
