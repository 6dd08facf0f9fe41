#pragma once

#include <map>

#include "core/CallOrder.h"
#include "puzzle/tray/PlaceableBase.h"

namespace com::Vantrel {

class Draggable;

/// A piece of the tray. Its object is hidden while the piece is on the board.
class BlocksGridPlaceable final : public PlaceableBase {
 public:
  explicit BlocksGridPlaceable(Draggable& draggable);

  /// Where the piece was last placed. Dropping it there again is free.
  std::map<int, Vec2i> blockIdToLastGridPosition;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  bool IsMoving() const override { return false; }  // it follows its drag and its cell
  void OnDisable() override;
  int UpdateOrder() const override { return update_order::kTrayPiece; }
  void ResetPosition() override;

  void ChargeForReturn();

  Handle<Draggable> _draggable;
};

}  // namespace com::Vantrel
