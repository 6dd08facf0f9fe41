#pragma once

namespace com::Vantrel {

struct AllGridLevelsData;

/// Where the player is in the catalogue. All three count from 0.
struct LevelPosition {
  int mainLevel = 0;
  int subLevel = 0;
  int level = 0;  ///< the sub-levels before this one, in all

  /// As it stands in the store. After the last main level is won, that is one past the catalogue's end.
  static LevelPosition Saved();
  /// The saved position, moved back into the catalogue when it lies outside. The store is not changed.
  static LevelPosition Playable(const AllGridLevelsData& catalogue);
  /// `Playable`, and stored when it differs from the saved position, though not flushed. For the loader alone.
  static LevelPosition RepairSaved(const AllGridLevelsData& catalogue);
  static LevelPosition At(const AllGridLevelsData& catalogue, int mainLevel, int subLevel);

  LevelPosition Next(const AllGridLevelsData& catalogue) const;
  /// Of its main level.
  int SubLevelCount(const AllGridLevelsData& catalogue) const;
  bool isStart() const { return mainLevel == 0 && subLevel == 0; }

  /// Writes all three keys, so that the next flush saves them together.
  void Store() const;

  bool operator==(const LevelPosition&) const = default;
};

}  // namespace com::Vantrel
