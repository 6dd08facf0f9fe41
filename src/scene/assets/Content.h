#pragma once

#include <map>
#include <string>

#include "level/unlocks/GameConfigDataBase.h"
#include "puzzle/model/AllGridLevelsData.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "scene/assets/Identities.h"

namespace com::Vantrel {

class Assets;

/// The levels and what they are made of.
struct Content {
  template <class T>
  using ByName = std::map<std::string, T>;

  Identities identities;
  ByName<BlockDataProfileRef> profiles;
  std::map<char, BlockDataProfileRef> profilesByLetter;  ///< as a level's "cellProfiles" write them
  ByName<BoxProfileRef> boxProfiles;
  ByName<BlocksGridPlaceableTemplateRef> shapes;
  ByName<engine::Template> lidSets;
  std::vector<BoxUnlockPopupProfileRef> unlockProfiles;

  BlocksGridConfigDatabaseRef configDatabase;
  GameConfigDataBaseRef gameConfig;
  AllGridLevelsDataRef catalogue;
};

/// Reads and checks all of it. Throws an `AssetError` at the first fault.
Content LoadContent(const Assets& assets);

}  // namespace com::Vantrel
