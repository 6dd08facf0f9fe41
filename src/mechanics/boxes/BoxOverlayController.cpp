/*
 * Looks up, layers and removes the overlays of the current pieces, and answers questions about box
 * unlocks from the configured profiles. The overlay methods share one list, which CheckLayering()
 * also reorders, so a position in it is no lasting key and pieces are found by id. The unlock
 * queries keep no cache: they build the unlock data afresh, sort it by level and search it.
 */
#include "mechanics/boxes/BoxOverlayController.h"

#include <algorithm>
#include <limits>

#include "engine/store/KeyValueStore.h"
#include "level/StoreKeys.h"

namespace com::Vantrel {
namespace {

/// A long L goes behind its neighbours, as if it stood this much higher.
constexpr float kLongLHeadStart = 200;

float DepthOf(const Handle<BlocksGridSpecialBlock>& overlay) {
  // With the head start, a long L at height 100 counts as 300. It sorts before a box at 250 and
  // ends up behind it.
  const bool isLongL = overlay->config().type == BlockType::Shape4_L_three;
  return overlay->transform().position().y + (isLongL ? kLongLHeadStart : 0);
}

int SavedLevel() { return engine::Store().GetInt(CONSTANTS::PLAYER_PREFS::CURRENT_LEVEL, 0); }

FeatureUnlockDataRef OrEmpty(const FeatureUnlockDataRef& unlock) {
  return unlock ? unlock : std::make_shared<const EmptyFeatureUnlockData>();
}

}  // namespace

BlocksGridSpecialBlock* SpecialBlocksGridController::GetSpecialBlock(int id) const {
  const auto found = std::ranges::find(_specialBlocks, id, [](const auto& overlay) { return overlay->config().id; });
  return found == _specialBlocks.end() ? nullptr : found->get();
}

void SpecialBlocksGridController::TurnOff(int id) const {
  if (BlocksGridSpecialBlock* overlay = GetSpecialBlock(id)) overlay->TurnOff();
}

void SpecialBlocksGridController::CheckLayering() {
  // The highest comes first and gets sibling index 0. The sort is stable, so boxes at equal height
  // do not swap places from one call to the next.
  std::ranges::stable_sort(_specialBlocks, std::greater(), DepthOf);
  int index = 0;
  for (const auto& overlay : _specialBlocks) overlay->object().SetSiblingIndex(index++);
}

void SpecialBlocksGridController::ResetOnLevelClear() {
  // The objects must go before the list is cleared, as the handles in it are what reaches them
  // here.
  for (const auto& overlay : _specialBlocks) overlay->object().Destroy();
  _specialBlocks.clear();
}

std::vector<FeatureUnlockDataRef> SpecialBlocksGridController::GetFeatureUnlockData() const {
  std::vector<FeatureUnlockDataRef> unlocks;
  for (const auto& profile : _config.unlockPopupProfiles) {
    unlocks.push_back(std::make_shared<NewBoxUnlockData>(profile));
  }
  return unlocks;
}

std::vector<FeatureUnlockDataRef> SpecialBlocksGridController::GetSortedFeatureUnlockDatas() const {
  std::vector<FeatureUnlockDataRef> unlocks = GetFeatureUnlockData();
  std::ranges::stable_sort(unlocks, {}, &IFeatureUnlockData::level);
  return unlocks;
}

FeatureUnlockDataRef SpecialBlocksGridController::FirstUnlockAbove(int level) const {
  const auto unlocks = GetSortedFeatureUnlockDatas();
  // An unlock at exactly `level` is passed over: with unlocks at 3, 5 and 8, a level of 5 gives 8
  // and a level of 4 gives 5.
  const auto above = std::ranges::upper_bound(unlocks, level, {}, &IFeatureUnlockData::level);
  return above == unlocks.end() ? nullptr : *above;
}

FeatureUnlockDataRef SpecialBlocksGridController::TryGetNextFeatureUnlock() const {
  return OrEmpty(FirstUnlockAbove(SavedLevel()));
}

FeatureUnlockDataRef SpecialBlocksGridController::TryGetPreviousFeatureUnlock() const {
  const auto unlocks = GetSortedFeatureUnlockDatas();
  const auto above = std::ranges::upper_bound(unlocks, SavedLevel(), {}, &IFeatureUnlockData::level);
  // With unlocks at 3, 5 and 8 and a saved 5, `above` is 8 and the one before it is 5. With a
  // saved 2, `above` is already the first, and stepping back would leave the list.
  return OrEmpty(above == unlocks.begin() ? nullptr : *std::prev(above));
}

SpriteRef SpecialBlocksGridController::TryGetNextFeatureUnlockSprite(int levelNumber) const {
  // The preview asks before the loader has repaired a damaged save.
  if (levelNumber == std::numeric_limits<int>::max()) return nullptr;
  // The added one skips a box that unlocks at this very level: for level 4 the search starts above
  // 5, while GetCurrentUnlockedBox(4) reports the unlock at 5. The check above also keeps the sum
  // from overflowing.
  const FeatureUnlockDataRef next = FirstUnlockAbove(levelNumber + 1);
  return next ? next->BoxProfile()->illustration : nullptr;
}

FeatureUnlockDataRef SpecialBlocksGridController::GetCurrentUnlockedBox(int levelNumber) const {
  const FeatureUnlockDataRef next = FirstUnlockAbove(levelNumber);
  // For level 4, a next unlock at 5 matches, while one at 8 gives null.
  return next && next->level() - 1 == levelNumber ? next : nullptr;
}

BoxUnlockPopupProfileRef SpecialBlocksGridController::GetCurrentUnlockingBox(int levelNumber) const {
  for (const auto& profile : _config.unlockPopupProfiles) {
    if (profile->unlockLevel > levelNumber) return profile;
  }
  // at() throws when no profiles are configured, so the list must not be empty.
  return _config.unlockPopupProfiles.at(0);
}

BlockType SpecialBlocksGridController::GetSpecialImage(int blockSize) {
  // Size 0 gives the same type as size 2, but returns before the log line. Sizes other than 0, 2
  // and 3 fall through to the single block.
  if (blockSize == 0) return BlockType::Shape2_two;
  const BlockType type = blockSize == 2   ? BlockType::Shape2_two
                         : blockSize == 3 ? BlockType::Shape3_L_two
                                          : BlockType::Shape1_single;
  engine::Log("BlockType= {}", engine::EnumName(type));
  return type;
}

}  // namespace com::Vantrel
