#pragma once

#include "puzzle/input/Draggable.h"

namespace com::Vantrel {

class Assets;

/// The feel of the board and the tray: tuning/board.json.
struct BoardTuning {
  Draggable::Config drag;
  /// How far beside a tray box a press still takes it, in screen units.
  float grabMargin = 0;
  float placeableOuterColliderRelativeSize = 1;
  int interactionMinValidDistance = 0;
  float popInSeconds = 0.3f;
  /// How long the truck rocks when it stops and when it pulls away.
  float settleSeconds = 0.3f;

  static BoardTuning Read(const Assets& assets);
};
BOOST_DESCRIBE_STRUCT(BoardTuning, (),
                      (drag, grabMargin, placeableOuterColliderRelativeSize, interactionMinValidDistance, popInSeconds,
                       settleSeconds))

}  // namespace com::Vantrel
