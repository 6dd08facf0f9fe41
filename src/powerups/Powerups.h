#pragma once

// The kinds of power-up.

#include "powerups/PowerupBase.h"

namespace com::Vantrel {

class LevelMovesCounter;

class PlusTenMovesPowerup final : public PowerupBase {
 public:
  struct Config {
    int additionalMoves = 0;
  };

  struct References {
    Handle<LevelMovesCounter> levelMovesCounter;
  };

  using PowerupBase::PowerupBase;

  Config& config() { return _config; }
  References& references() { return _references; }

 private:
  void TakeEffect() override;

  Config _config;
  References _references;
};

/// Has its time in use and leaves the board as it is.
class HintPowerup final : public PowerupBase {
 public:
  using PowerupBase::PowerupBase;
};

/// Has its time in use and leaves the tray as it is.
class ReshufflePowerup final : public PowerupBase {
 public:
  using PowerupBase::PowerupBase;
};

}  // namespace com::Vantrel
