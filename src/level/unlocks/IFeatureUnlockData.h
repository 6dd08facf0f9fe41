#pragma once

#include <memory>
#include <string>

#include "level/unlocks/BoxUnlockPopupProfile.h"

namespace com::Vantrel {

/// A box and the level at which it unlocks.
class IFeatureUnlockData {
 public:
  virtual ~IFeatureUnlockData() = default;

  /// May be null.
  virtual BoxUnlockPopupProfileRef BoxProfile() const = 0;
  virtual int level() const = 0;
};
using FeatureUnlockDataRef = std::shared_ptr<const IFeatureUnlockData>;

/// What the box-unlock popup shows.
class IUnlockboxData : public IFeatureUnlockData {
 public:
  virtual std::string name() const = 0;
  virtual engine::SpriteRef illustration() const = 0;
  virtual std::string description() const = 0;
};
using UnlockboxDataRef = std::shared_ptr<const IUnlockboxData>;

/// Stands for the absence of an unlock.
class EmptyFeatureUnlockData final : public IFeatureUnlockData {
 public:
  BoxUnlockPopupProfileRef BoxProfile() const override { return nullptr; }
  int level() const override { return 0; }
};

/// An entry of the schedule.
class NewBoxUnlockData final : public IFeatureUnlockData {
 public:
  explicit NewBoxUnlockData(BoxUnlockPopupProfileRef profile) : _profile(std::move(profile)) {}

  BoxUnlockPopupProfileRef BoxProfile() const override { return _profile; }
  int level() const override { return _profile ? _profile->unlockLevel : -1; }

 private:
  BoxUnlockPopupProfileRef _profile;
};

}  // namespace com::Vantrel
