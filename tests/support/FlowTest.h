#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/LevelPosition.h"
#include "services/ParamDictionary.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace support {

/// The real game on boards that two moves fill, for what happens between the boards.
class FlowTest : public GameTest {
 protected:
  struct Setting {
    com::Vantrel::LevelPosition position = {};
    int moves = 10;
    std::vector<int> subLevels = {3};  ///< of each main level, repeating
    std::vector<int> unlockLevels = {};
    engine::KeyValueStore::Values saved = {};
  };

  /// Launches, and waits until the first board can be played.
  void Play(const Setting& setting);
  /// Fills the board, and waits for the end of its fly-out.
  void ClearBoard();
  /// Uses up the moves without filling the board.
  static void RunOutOfMoves();
  /// These wait until the result screen takes input, and until it has gone.
  static void WaitForResult();
  static void WaitForResultToClose();

  static int Moves();
  static int Coins();
  static std::string TextOf(std::string_view objectName);
  /// What a kill would leave.
  com::Vantrel::LevelPosition FlushedPosition() const;
  /// The parameters of the latest analytics events of that name, oldest first.
  static std::vector<com::Vantrel::ParamDictionary> Logged(std::string_view eventName);

  Player player;
};

}  // namespace support

namespace com::Vantrel {
void PrintTo(const LevelPosition& position, std::ostream* out);
}
