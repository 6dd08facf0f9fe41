/*
 * Carries what an unlock shows for a box. The base class copies the texts and picture out of the
 * profile when it is built, and its getters read those copies. The derived class starts empty and
 * is filled through setters that write the same protected fields.
 */
#pragma once

#include "level/unlocks/IFeatureUnlockData.h"

namespace com::Vantrel {

/// A box that has just unlocked, with the texts and picture of its profile.
class BoxUnlockData : public IUnlockboxData {
 public:
  // The profile must not be null, since the initialisers read through it. The level is the
  // caller's and is not taken from the profile's unlockLevel.
  BoxUnlockData(const BoxUnlockPopupProfileRef& profile, int level)
      : _illustration(profile->illustration),
        _description(profile->description),
        _name(profile->boxName),
        _level(level),
        _boxProfile(profile) {}

  engine::SpriteRef illustration() const override { return _illustration; }
  std::string description() const override { return _description; }
  std::string name() const override { return _name; }
  int level() const override { return _level; }
  BoxUnlockPopupProfileRef BoxProfile() const override { return _boxProfile; }

 protected:
  // Protected, so that only a derived class can start without a profile. Until set, the level is 0
  // and the profile null.
  BoxUnlockData() = default;

  engine::SpriteRef _illustration;
  std::string _description;
  std::string _name;
  int _level = 0;
  BoxUnlockPopupProfileRef _boxProfile;
};

/// The same record, filled in field by field.
class ItemUnlockTileData final : public BoxUnlockData {
 public:
  void SetIllustration(engine::SpriteRef illustration) { _illustration = std::move(illustration); }
  void SetDescription(std::string description) { _description = std::move(description); }
  void SetName(std::string name) { _name = std::move(name); }
  void SetLevel(int level) { _level = level; }
  // Replaces only the reference. The name, description and picture keep their values and have to
  // be set separately.
  void SetBoxProfile(BoxUnlockPopupProfileRef profile) { _boxProfile = std::move(profile); }
};

}  // namespace com::Vantrel
