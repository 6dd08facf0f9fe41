#pragma once

#include <string_view>

namespace com::Vantrel {

/// Tells the analytics what the player has earned and by what, then pays it.
void ClaimCoins(int amount, std::string_view reason);

}  // namespace com::Vantrel
