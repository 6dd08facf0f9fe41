#pragma once

#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "puzzle/model/BlockEnums.h"

namespace com::Vantrel {

/// One entry of the box-unlock schedule.
struct BoxUnlockPopupProfile {
  std::string description;
  int unlockLevel = 0;  ///< counted from 1, over all sub-levels
  engine::SpriteRef illustration;
  std::string boxName;
  bool isUnlocked = false;
  DeckBlockType kind = DeckBlockType::None;  ///< which no earlier level may have
};
using BoxUnlockPopupProfileRef = std::shared_ptr<const BoxUnlockPopupProfile>;

}  // namespace com::Vantrel
