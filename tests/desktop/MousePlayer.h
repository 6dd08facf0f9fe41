#pragma once

#include "desktop/RunningGame.h"
#include "desktop/VirtualDisplay.h"

namespace desktop {

/// How to win a board, in points of the canvas.
struct Rehearsal {
  struct Drag {
    engine::Vec2 from;
    engine::Vec2 to;
  };

  /// Plays the board of the level files without a window, and notes what the pointer did.
  explicit Rehearsal(com::Vantrel::LevelPosition position);

  int framesUntilReady = 0;  ///< from the board's arrival
  engine::Vec2 openCell;
  engine::Vec2 continueButton;  ///< of a won level's result screen
  std::vector<Drag> drags;
};

/// Plays one rehearsed board in the real window. It keeps time by the game's own frames, counted by the lines that a
/// press and a drag log, so it makes no difference how slowly the game runs.
class MousePlayer final {
 public:
  /// Waits until the board can be played.
  MousePlayer(const VirtualDisplay& display, RunningGame& game, const Rehearsal& rehearsal);

  /// Ends with the last box in the hand, over its place.
  void PlayUpToTheLastDrop();
  void Win();
  /// A press on the result screen's Continue, which counts only while the screen takes input.
  void ClickContinue();

 private:
  void TapOpenCell();
  void Carry(const Rehearsal::Drag& drag);
  void Drop();
  engine::Vec2i ToWindow(engine::Vec2 canvasPoint) const;

  const VirtualDisplay& _display;
  RunningGame& _game;
  Rehearsal _rehearsal;
  engine::Vec2i _windowSize;
};

}  // namespace desktop
