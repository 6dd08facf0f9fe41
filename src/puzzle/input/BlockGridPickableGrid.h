/*
 * Declares the component that listens for presses on the board and passes them on in two ways: at
 * once, by starting a drag, and later, as a `TapInput` that is polled. Reading the tap and
 * clearing it are separate steps, so a reader calls `ConsumeInput` and then `ClearInput`. The drag
 * messages reach it only while it is enabled.
 */
#pragma once

#include "core/Engine.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/input/Pointer.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/input/DragMessages.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "puzzle/model/BlocksGridData.h"
#include "puzzle/model/CellMap.h"
#include "puzzle/rules/StateUpdateEvent.h"

namespace com::Vantrel {

class BlockGridController;
class BlocksGridLayout;
class SpecialBlocksGridController;

// The id counts only while the flag is set. After a tap on group 4 has been cleared this holds
// false and 4, not `kNoGroup`.
struct TapInput {
  bool IsTappedThisFrame = false;
  int groupIdTapped = kNoGroup;
};

/// Takes presses on the board: one on a placed piece that is not sealed puts that piece into the hand.
class BlockGridPickableGrid final : public Component,
                                    public IBlockGridComponentInputConsumeable<TapInput>,
                                    public IBlockGridComponentSet<BlocksGridDataRef>,
                                    public IBlockGridComponentSet<BlocksGridValidator&>,
                                    public IBlockGridComponentSet<BlocksGridConfigDatabaseRef>,
                                    public engine::PressListener,
                                    public IMessageHandler<OnDragStartMessage>,
                                    public IMessageHandler<OnDragEndMessage> {
 public:
  using InputData = TapInput;

  // To be filled through `references()` before the component is enabled, because `OnEnable`
  // already writes to the canvas group.
  struct References {
    Handle<BlocksGridLayout> blocksGridLayout;
    Handle<BlockGridController> controller;
    Handle<SpecialBlocksGridController> specialGridController;
    Handle<engine::CanvasGroup> canvasGroup;
  };

  struct State {
    Handle<BlocksGridValidator> blocksGridValidator;
    BlocksGridConfigDatabaseRef blocksGridConfigDatabase;
    BlocksGridDataRef blocksGridData;
    // Holds one tap and no queue: a later lift overwrites one that has not been read.
    InputData currentInputData;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }

  /// A tap that the controller has not read yet was meant for the old board.
  void Reset() override { ClearInput(); }
  void SetDependency(BlocksGridDataRef level) override { _state.blocksGridData = std::move(level); }
  void SetDependency(BlocksGridValidator& validator) override;
  void SetDependency(BlocksGridConfigDatabaseRef database) override;
  void Setup() override {}

  // Returns a copy and leaves the flag set, so two reads without a `ClearInput` between them
  // report the same tap twice.
  InputData ConsumeInput() const override { return _state.currentInputData; }
  void ClearInput() override { _state.currentInputData.IsTappedThisFrame = false; }

  void OnPointerDown(const engine::Pointer& pointer) override;
  void HandleMessage(const OnDragStartMessage& message) override;
  void HandleMessage(const OnDragEndMessage& message) override;
  /// Not implemented: taps are judged by the cell views, so this does not follow the board.
  [[noreturn]] void OnStateUpdated(const CellMap& previous, const CellMap& current, StateUpdateEvent event);
  // Moves this component's own transform, not the lifted piece, and sets its depth to 0.
  void ManualDrag(Vec2 pointerPosition) { transform().SetPosition(Vec3(pointerPosition, 0)); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Checks neither the group nor the seal: `OnPointerDown` has ruled out `kNoGroup` and sealed
  // cells by then.
  void Lift(int groupId, const engine::Pointer& pointer);

  References _references;
  State _state;
};

}  // namespace com::Vantrel
