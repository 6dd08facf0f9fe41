#pragma once

#include "core/Engine.h"
#include "level/GameEndData.h"
#include "level/ReviveData.h"
#include "level/unlocks/IFeatureUnlockData.h"

namespace com::Vantrel {

struct ISetupData;

BOOST_DEFINE_ENUM_CLASS(EGameplayType, Default, Tutorial, Gameplay)

/// A way of playing, as the game manager and the analytics see it.
class IGameplay {
 public:
  struct Events {
    Event<const GameEndData&> OnEnded;
    Event<> OnDisposed;
    Event<const ReviveDataRef&> OnRevived;
  };

  virtual EGameplayType gameplayType() const = 0;
  virtual const Events& events() const = 0;

  virtual void StartGame(const ISetupData& data) = 0;
  virtual void ReviveGame(const ReviveDataRef& data) = 0;
  virtual void DisposeGame() = 0;

  /// An `EmptyFeatureUnlockData` when there is none.
  virtual FeatureUnlockDataRef TryGetNextFeatureUnlock() const = 0;
  virtual FeatureUnlockDataRef TryGetPreviousFeatureUnlock() const = 0;

 protected:
  ~IGameplay() = default;
};

}  // namespace com::Vantrel
