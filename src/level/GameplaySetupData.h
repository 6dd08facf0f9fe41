#pragma once

#include <memory>
#include <string>

#include "puzzle/model/Identity.h"

namespace com::Vantrel {

struct BlocksGridData;

struct ISetupData {
  virtual ~ISetupData() = default;
};

/// What the HUD is told about a level.
struct GameplayUISetupData {
  std::string levelName = {};
  IdentityRef unlockedTile = nullptr;  ///< the attribute or item that is new in this level
  bool isHard = false;
};

/// The level that a gameplay is to play.
struct GameplaySetupData final : ISetupData {
  struct BlockGridSetupData {
    std::shared_ptr<BlocksGridData> levelData;
  };

  IdentityRef levelId;
  int levelIndex = 0;  ///< the overall level, counted from 0
  BlockGridSetupData blockGridSetupData;
  GameplayUISetupData uiSetupData;
};

/// Base of an asset that is a level's identity and its set-up in one.
struct GameplaySetupDataBase : Identity {
  using Identity::Identity;

  virtual const ISetupData& setupData() const = 0;
};

}  // namespace com::Vantrel
