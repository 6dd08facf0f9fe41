#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Engine.h"

namespace com::Vantrel {
class BlockGridController;
struct GameEndData;
}  // namespace com::Vantrel

namespace monkey {

struct BrokenRule final : std::logic_error {
  using logic_error::logic_error;
};

/// Watches one launch of the game. It works out by itself what each frame may have done, from where the boxes went
/// and which videos paid, and throws a `BrokenRule` when the game did anything else.
class Referee final : public engine::Tracked {
 public:
  Referee();

  void CheckFrame();

  /// The coins held and those that the save owes for a won level. A relaunch, after a quit or a kill, keeps their sum:
  /// a quit pays what is owed only while the win's result is on show, and a kill never.
  int CoinsWithWhatIsOwed() const { return _coins + _owed; }
  int boardsWon() const { return _boardsWon; }
  int boardsLost() const { return _boardsLost; }

 private:
  enum class Place { Tray, Hand, Board, Flight };

  struct Piece {
    Place place = Place::Tray;
    bool wasLifted = false;
    std::optional<engine::Vec2i> lastCell;
  };

  /// What a frame must cost at least, and may cost at most.
  struct Cost {
    int least = 0;
    int most = 0;
  };

  void OnRewarded(std::string_view placement);
  void OnEnded(com::Vantrel::GameEndData data);
  void OnOutcome(int& count);

  bool NoticeNewBoard();
  Cost FollowPieces();
  Place Locate(int id) const;
  std::optional<engine::Vec2i> FirstCellOf(int id) const;
  static Cost CostOf(const Piece& before, Place now, std::optional<engine::Vec2i> cell);
  void CheckFlights() const;
  void CheckMoves(Cost cost);
  void CheckCoins();
  void CheckPosition();

  com::Vantrel::BlockGridController& _board;
  std::map<int, Piece> _pieces;
  std::string _attempt;
  std::optional<int> _firstBoard;
  int _moves = 0;
  int _coins = 0;
  int _outcomes = 0;
  int _resultScreens = 0;
  int _boardsWon = 0;
  int _boardsLost = 0;
  bool _isGameOver = false;
  bool _isResultAWin = false;
  int _owed = 0;       ///< what the save must owe
  int _mainLevel = 0;  ///< of the board in play
  bool _isFirstBoardOfLaunch = true;
  bool _isReviveOwed = false;
};

}  // namespace monkey
