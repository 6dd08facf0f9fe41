/*
 * Adds the configured number of moves to the level's counter at each use.
 */
#include "powerups/Powerups.h"

#include "level/LevelMovesCounter.h"

namespace com::Vantrel {

void PlusTenMovesPowerup::TakeEffect() {
  engine::Log("PlusTenMovesPowerup used: Adding 10 moves.");
  _references.levelMovesCounter->AddMoves(_config.additionalMoves);
}

}  // namespace com::Vantrel
