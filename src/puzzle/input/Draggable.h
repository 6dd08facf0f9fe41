#pragma once

#include "core/CallOrder.h"
#include "core/Engine.h"
#include "engine/input/Pointer.h"

namespace com::Vantrel {

class BlocksGridPlaceableHolder;

/// Carries a tray piece after a pointer, and back home. The whole game has one drag at a time.
class Draggable final : public Component, public engine::PressListener, public engine::DragListener {
 public:
  struct Config {
    float dragSmoothness = 30;
    float offsetSmoothness = 20;
    /// The graphic rides `minimumOffset.y` above the pointer, and this share of its height from home on top of that.
    float offsetModifier = 0;
    Vec2 minimumOffset{0};
    /// At rest in the tray, and after every drag. `SetDeckSize` sets it by the board's width.
    float gfxStartScale = 1;
    Vec2 gfxDragScale{1};
  };

  struct References {
    Handle<Transform> graphicRectTransform;
    /// Switched on during a drag, to draw the piece over the rest.
    Handle<engine::Canvas> inFlightCanvas;
    Handle<BlocksGridPlaceableHolder> placeableHolder = {};
  };

  struct State {
    bool isDragging = false;
    /// The drag began on the board: the piece sticks to the pointer.
    bool isManualFollowActive = false;
    /// Such a drag has ended, and the piece has not been placed or charged for since.
    bool hasReturnedToOriginalPos = false;
    int currentPointerId = -1;
    Vec2 initialDelta{0};
    Vec2 cachedOriginalPosition{0};
    Vec2 calculatedPosition{0};
  };

  struct Events {
    Event<> onDragStart;
    Event<> OnDragEnd;  ///< the pointer let go; not raised by `CancelDrag`
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }

  /// Whether any piece is in the hand.
  static bool IsAnyDragging() { return static_cast<bool>(_current); }

  void SetReferences(Handle<BlocksGridPlaceableHolder> holder) { _references.placeableHolder = holder; }
  /// Scales the piece for the tray, and has it grow to the cells of a board of that width when it is dragged.
  void SetDragSize(int boardWidth);
  /// The scale at which the piece rests in the tray, now and after every drag.
  void SetDeckSize(int boardWidth);
  void ResetPosition();

  void OnPointerDown(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override;
  void OnPointerUp(const engine::Pointer& pointer) override;

  /// Takes over a pointer that was pressed elsewhere, and follows it until it is released.
  void ForceDragFrom(const engine::Pointer& pointer);
  void OnManualDragEnd();
  /// Puts the piece home at once, so that nothing is placed or charged. Harmless when it is not being dragged.
  void CancelDrag();
  /// Reads and clears `hasReturnedToOriginalPos`.
  bool ConsumeReturn();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  bool IsMoving() const override;
  void OnDisable() override { CancelDrag(); }
  int UpdateOrder() const override { return update_order::kDrag; }

  Transform& graphic() const { return *_references.graphicRectTransform; }
  bool IsDraggedBy(const engine::Pointer& pointer) const;
  /// In the space of the anchored position.
  Vec2 LocalPoint(const engine::Pointer& pointer) const;
  void TakeHold(const engine::Pointer& pointer);
  void LetGo();
  void Drop();
  void SnapHome();
  void LookAtRest();

  void FollowForcedPointer();
  /// Where the graphic rides above the pointer, by the height of the piece from home.
  Vec2 LiftedGraphic() const;

  /// A handle, so that no drag outlives its piece.
  static inline Handle<Draggable> _current;

  Config _config;
  References _references;
  State _state;
  Events _events;
  /// The record of the pointer that holds the piece; it reads as empty once that pointer is released.
  Handle<const engine::Pointer> _pointer;
};
BOOST_DESCRIBE_STRUCT(Draggable::Config, (),
                      (dragSmoothness, offsetSmoothness, offsetModifier, minimumOffset, gfxStartScale))

}  // namespace com::Vantrel
