#pragma once

#include "mechanics/broom/Broom.h"
#include "puzzle/tray/PlaceableBase.h"

namespace com::Vantrel {

/// The shape that a broom carries over the board.
class BroomPlaceable final : public PlaceableBase {
 public:
  explicit BroomPlaceable(Broom& broom) : _broom(broom) {}

  using PlaceableBase::OnDragEnd;

 private:
  void OnUpdate() override { FollowOriginCell(); }
  bool IsMoving() const override { return false; }  // it follows its cell, which only play moves
  void ResetPosition() override { _broom->ResetPosition(); }

  Handle<Broom> _broom;
};

}  // namespace com::Vantrel
