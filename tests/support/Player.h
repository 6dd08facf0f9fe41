#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace support {

/// Plays the running game's board by pointer alone, stepping its frames. A piece is named by its id, and is on a cell
/// when the top left corner of its bounding rectangle is. What cannot be done throws a `std::runtime_error`.
class Player {
 public:
  /// Each finger is a player of its own.
  explicit Player(int pointerId = 0) : _pointerId(pointerId) {}

  /// Whether the game is on, the tray is filled, and the board and the boxes have come to rest. A popup may cover it.
  static bool IsBoardReady();
  static void WaitUntilReady();

  /// '.' is a hole, '_' an open cell, '*' the preview, and a letter the piece on the cell: 'A' to 'Z', then 'a' to 'z'.
  static std::vector<std::string> Board();
  static std::vector<int> PiecesInTray();
  static engine::Vec2i SolutionCell(int piece);

  /// Where on the screen a press takes hold of the piece, in the tray or on the board.
  static engine::Vec2 GrabPoint(int piece);
  /// Also for a cell beyond the board's edges.
  static engine::Vec2 CellCenter(engine::Vec2i cell);

  /// Presses a piece in the tray.
  void Grab(int piece);
  /// Presses a piece on the board, which lifts it off.
  void Lift(int piece);
  /// Carries the piece in the hand until it rests over the cell.
  void HoldOver(engine::Vec2i cell);
  void HoldOverTray();
  /// Lets go, and steps the one frame in which the drop takes effect.
  void Release();

  /// Grabs or lifts the piece, holds it over the cell and lets go.
  void DragTo(int piece, engine::Vec2i cell);
  void DragToSolution(int piece) { DragTo(piece, SolutionCell(piece)); }
  /// Lifts the piece and lets go of it over the tray.
  void TakeBack(int piece);
  /// Waits for the board, takes back what is misplaced, and puts every piece on its slot. Returns with the last drop.
  void Solve();

  engine::Vec2 pointerPosition() const { return _position; }

 private:
  void PutOnFreeSlot(int piece);
  void PressOn(int piece);
  void MoveAndSettle(engine::Vec2 position);
  /// Steps until the piece last pressed has all but stopped.
  void Settle() const;
  /// The centre of that piece's top left cell.
  engine::Vec2 CornerInHand() const;

  int _pointerId;
  int _piece = -1;
  engine::Vec2 _position{0};
};

}  // namespace support
