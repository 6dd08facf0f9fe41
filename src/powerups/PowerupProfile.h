#pragma once

#include <memory>
#include <string>

#include "core/Engine.h"
#include "level/resources/ResourceType.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

struct FTUESettings {
  bool toStartTimer = false;
};

/// What a power-up is called, what it costs and how long it lasts.
struct PowerupProfile {
  std::string name = {};  ///< of the asset; the player sees `powerupName`
  IdentityRef identity = nullptr;
  ResourceType resourceType = ResourceType::Coins;  ///< counts the player's stock
  std::string powerupName = {};
  std::string description = {};
  SpriteRef icon = nullptr;
  int price = 0;  ///< of one unit
  ResourceType purchaseResourceType = ResourceType::Coins;
  int bulkBuyCount = 0;
  int unlockLevel = 0;  ///< the overall level position, counted from 0
  float duration = 0;   ///< seconds in use
  Color color = engine::kWhite;
  FTUESettings ftueSettings = {};

  int bulkPrice() const { return price * bulkBuyCount; }
};
using PowerupProfileRef = std::shared_ptr<const PowerupProfile>;

}  // namespace com::Vantrel
