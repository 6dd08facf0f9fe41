/*
 * Reads a power-up's profile, checks its amounts and gives it the identity registered under its
 * name, then shares it as an immutable object.
 */
#include "scene/powerups/PowerupProfiles.h"

#include <limits>

#include "scene/assets/Amounts.h"
#include "scene/assets/Identities.h"

namespace com::Vantrel {

BOOST_DESCRIBE_STRUCT(FTUESettings, (), (toStartTimer))
BOOST_DESCRIBE_STRUCT(PowerupProfile, (),
                      (name, resourceType, powerupName, description, icon, price, purchaseResourceType, bulkBuyCount,
                       unlockLevel, duration, color, ftueSettings))

PowerupProfileRef ReadPowerupProfile(const AssetNode& node, Identities& identities) {
  auto profile = node.As<PowerupProfile>();
  for (const char* amount : {"price", "bulkBuyCount", "unlockLevel", "duration"}) RefuseNegative(node[amount]);
  // The product is taken in 64 bits because an int would overflow before it could be compared. A
  // price of 50000 for 50000 pieces makes 2500000000, above the limit of 2147483647, and is
  // refused.
  if (std::int64_t{profile.price} * profile.bulkBuyCount > std::numeric_limits<int>::max()) {
    node["price"].Fail("times bulkBuyCount is more than can be counted");
  }
  profile.identity = identities.Named(node["name"].As<std::string>());
  return std::make_shared<const PowerupProfile>(std::move(profile));
}

}  // namespace com::Vantrel
