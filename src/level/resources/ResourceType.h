#pragma once

#include "engine/base/Describe.h"

namespace com::Vantrel {

/// The names are keys in players' saves: never respell one.
BOOST_DEFINE_ENUM_CLASS(ResourceType, Coins, Powerup_Resuffle, Powerup_FreezeTimer, Powerup_2X, Powerup_Hint,
                        Poweup_PlusMoves)

struct ResourceEntry {
  ResourceType resourceType = ResourceType::Coins;
  int amount = 0;

  bool operator==(const ResourceEntry&) const = default;
};
BOOST_DESCRIBE_STRUCT(ResourceEntry, (), (resourceType, amount))

}  // namespace com::Vantrel
