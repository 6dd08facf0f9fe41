/*
 * Builds the data of a tile unlock from either an attribute's settings or a tile's item profile.
 * One template constructor copies the shown fields from either source and prepares an occupied
 * sample cell.
 */
#include "level/unlocks/UnlockTileData.h"

namespace com::Vantrel {

// Accepts any subject that has an illustration, description, color and name.
template <class Subject>
UnlockTileData::UnlockTileData(const BlockDataProfileRef& profile, const Subject& subject, int level)
    : _profile(profile),
      _illustration(subject.illustration),
      _description(subject.description),
      _color(subject.color),
      _name(subject.name),
      _level(level) {
  _blockData.state = BlockData::State::Occupied;
  _blockData.profile = profile;
}

// The settings must not be null: they are dereferenced before the body runs.
AttributeUnlockTileData::AttributeUnlockTileData(const BlockDataProfileRef& profile,
                                                 const AttributeSettingsRef& attributeSettings, int level)
    : UnlockTileData(profile, *attributeSettings, level) {
  _blockData.attributeIdenties = std::vector{attributeSettings->identity};
  // The span views the single settings reference in place, so no temporary list is needed.
  _blockData.TryInitilizeAttributeStates(std::span(&attributeSettings, 1));
}

// Both the profile and its itemProfile must be set.
ItemUnlockdTileData::ItemUnlockdTileData(const BlockDataProfileRef& profile, int level)
    : UnlockTileData(profile, *profile->itemProfile, level) {}

}  // namespace com::Vantrel
