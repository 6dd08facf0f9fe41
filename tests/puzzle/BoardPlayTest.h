#pragma once

#include "level/BlockGridPlayer.h"
#include "level/LevelMovesCounter.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/input/Draggable.h"
#include "support/Boards.h"
#include "support/FrameDriver.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {

/// The real game on boards made of rows of text.
class BoardPlayTest : public support::GameTest {
 protected:
  using Player = support::Player;
  using Rows = std::vector<std::string>;

  static constexpr int kMoves = 30;
  static constexpr int A = 0, B = 1, C = 2, D = 3;

  /// Two bars of three, a bar of two and a single box.
  static Rows Bars() { return {"AAA", "BBB", "CCD"}; }

  void Play(Rows rows = Bars()) { Play(support::WithBoard({.rows = std::move(rows), .moves = kMoves})); }

  void Play(Game::ContentEdit levels) {
    Launch({.editContent = std::move(levels)});
    Player::WaitUntilReady();
  }

  static int MovesSpent() { return kMoves - Find<LevelMovesCounter>().GetMovesLeft(); }
  static BlocksGridValidator& Rules() { return Find<BlocksGridValidator>(); }
  static BlocksGridPlaceableDeck& Deck() { return Find<BlocksGridPlaceableDeck>(); }
  static Draggable& DraggableOf(int piece) { return Deck().GetHolder(piece).draggable(); }

  Player player;
};

}  // namespace com::Vantrel
