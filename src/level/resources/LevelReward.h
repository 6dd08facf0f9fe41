#pragma once

#include <string_view>

#include "core/Engine.h"

namespace com::Vantrel {

/// A won main level owes the player its coins from the win until they are paid. The debt is saved with the win, so
/// that a kill, a crash or a power cut before the payment loses nothing: the next launch pays it instead. The result
/// screen pays it on Continue, on a quit while it shows, or with its video; `LaunchDebtPayer` pays what a launch finds.
inline constexpr int kCoinsForLevel = 50;

/// Notes the debt. The win's own flush saves it beside the position.
void OweLevelReward();
/// Pays what a won level still owes, if anything, and says so in the log once the analytics know of it.
void PayOwedLevelReward();
/// Pays `coins` and clears what is owed, in the flush that saves the coins, so that a kill on either side of it never
/// pays twice. The result screen's video pays its 100 so: in place of the level's 50 while they are owed, and on top of
/// them once Continue has paid them. `logLine` is as for `ClaimCoins`.
void PayLevelReward(int coins, std::string_view reason, std::string_view logLine = {});

/// Pays, once in a launch, what the launch found owing: a won level whose result screen a kill took away, or that a
/// quit came before. It waits until the screen that it sits on has been in view for `secondsToComeIntoView`, so that
/// the coin counter there shows the whole count, whatever opens, reloads or pauses in the meantime.
class LaunchDebtPayer final : public Component {
 public:
  struct Config {
    float secondsToComeIntoView = 0;
  };

  Config& config() { return _config; }

 private:
  struct State {
    float secondsInView = 0;
  };

  /// A debt that a win of this launch makes is not this one's to pay: the screen first comes into view before a board
  /// can be won.
  void OnCreate() override;
  void OnEnable() override { StartRoutine(PayOnceInView()); }
  engine::Routine PayOnceInView();
  // it adds up the frames

  Config _config;
  State _state;
};

}  // namespace com::Vantrel
