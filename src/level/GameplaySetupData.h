#pragma once

#include <memory>
#include <string>

namespace com::Vantrel {

struct BlocksGridData;
struct Identity;

struct ISetupData {
  virtual ~ISetupData() = default;
};

/// What the HUD is told about a level.
struct GameplayUISetupData {
  std::string levelName = {};
  std::shared_ptr<const Identity> unlockedTile = nullptr;  ///< the attribute or item that is new in this level
  bool isHard = false;
};

/// The level that a gameplay is to play.
struct GameplaySetupData final : ISetupData {
  struct BlockGridSetupData {
    std::shared_ptr<const BlocksGridData> levelData;
  };

  std::shared_ptr<const Identity> levelId;
  int levelIndex = 0;  ///< the overall level, counted from 0
  BlockGridSetupData blockGridSetupData;
  GameplayUISetupData uiSetupData;
};

}  // namespace com::Vantrel
