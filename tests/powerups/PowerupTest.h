/*
 * Shared base for the power-up tests: it launches the game at a chosen level on a three-piece
 * board and gives short access to the controller, two profiles, the held resources and the bar's
 * buttons. The accessors look things up at the time of the call, so a game must be running first.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "level/resources/ResourceManager.h"
#include "powerups/PowerupController.h"
#include "powerups/Powerups.h"
#include "powerups/bar/PowerupUIContainer.h"
#include "powerups/bar/PowerupUIItem.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Popups.h"

namespace com::Vantrel {

/// The real game on a small board.
class PowerupTest : public support::GameTest {
 protected:
  /// Every power-up has unlocked, and no box does here.
  static constexpr int kLateLevel = 45;

  // The stored level is also split into threes: 45 gives main level 15 and sub level 0, 44 would
  // give 14 and 2.
  void PlayAt(int level) {
    Launch({.saved = {{"current_level", level}, {"current_Main_level", level / 3}, {"current_Sub_level", level % 3}},
            .editContent = support::WithBoard({.rows = {"AAA", "BBB", "CCC"}})});
    support::Player::WaitUntilReady();
  }

  static PowerupController& controller() { return Find<PowerupController>(); }
  static const PowerupProfile& moves() { return *Find<PlusTenMovesPowerup>().profile(); }
  static const PowerupProfile& hint() { return *Find<HintPowerup>().profile(); }

  static int Held(ResourceType type) { return ResourceManager::Instance()->GetResourceAmount(type); }
  static void Hold(ResourceType type, int amount) { ResourceManager::Instance()->SetResourceAmount(type, amount); }

  // Needs a bar that has been set up, since at() fails for a profile without a button.
  static PowerupUIItem::References& ButtonOf(const PowerupProfile& profile) {
    return Find<PowerupUIContainer>().state().powerupUIItems.at(profile.identity)->references();
  }
};

}  // namespace com::Vantrel
