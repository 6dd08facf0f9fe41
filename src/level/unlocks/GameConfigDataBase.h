/*
 * Groups the box profiles and the box-unlock schedule so that both can be shared as one read-only
 * object.
 */
#pragma once

#include <memory>
#include <vector>

#include "level/unlocks/BoxUnlockPopupProfile.h"
#include "puzzle/model/BoxProfile.h"

namespace com::Vantrel {

struct GameConfigDataBase {
  std::vector<BoxProfileRef> boxProfiles;
  std::vector<BoxUnlockPopupProfileRef> boxUnlockPopupProfiles;
};
using GameConfigDataBaseRef = std::shared_ptr<const GameConfigDataBase>;

}  // namespace com::Vantrel
