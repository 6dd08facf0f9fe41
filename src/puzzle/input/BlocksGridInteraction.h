#pragma once

#include "core/CallOrder.h"
#include "core/Engine.h"
#include "engine/triggers/BoxTrigger.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/model/BlockPlacementData.h"
#include "puzzle/model/BlocksGridData.h"
#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {

class BlocksGridPlaceable;

struct HoverInput {
  bool isHoverStoppedThisFrame = false;
  bool isPlacedThisFrame = false;  ///< the piece was let go, whether or not it fits
  int placeableId = 0;
  bool isBeingHovered = false;
  Vec2i highlightPosition{0};  ///< the cell under the piece's origin
  bool isHilightUpdatedThisFrame = false;
};

/// The interaction holds it for the controller: the controller alone remembers it, with `SetInfo`, and everyone reads
/// it with `GetInfo`. The interaction starts each new piece without one.
struct HoverInfo {
  /// Where the preview shows.
  Vec2i lastValidHighlightPosition = kNoPosition;
};

/// The board's trigger: notices the piece that hovers, and over which cell.
class BlocksGridInteraction final : public Component,
                                    public IBlockGridComponentInputConsumeable<HoverInput>,
                                    public IBlockGridComponentSettable<HoverInfo>,
                                    public IBlockGridComponentSet<BlocksGridDataRef>,
                                    public engine::TriggerListener {
 public:
  struct Args {
    using Input = HoverInput;
    using Info = HoverInfo;
  };

  struct Config {
    /// In steps along rows and columns: how far the piece may stray from its preview before that goes away.
    int maxAllowedPreviousHighlightDistance = 0;
  };

  struct References {
    Handle<Transform> rectTransform;
    Handle<engine::BoxTrigger> collider2D;
  };

  struct State {
    Args::Input input;
    Args::Info info;
    BlocksGridDataRef gridData;
    Handle<BlocksGridPlaceable> currentPlaceableObject;
    bool hasPieceLeft = false;
    BlockPlacementData blockPlacementData;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  /// Of the piece that hovers, or that did last.
  const BlockPlacementData& blockPlacementData();

  void Reset() override;
  void SetDependency(BlocksGridDataRef level) override { _state.gridData = std::move(level); }
  void SetConfig(int maxDistance) { _config.maxAllowedPreviousHighlightDistance = maxDistance; }
  void Setup() override {}

  Args::Input ConsumeInput() const override { return _state.input; }
  void ClearInput() override;
  Args::Info GetInfo() const override { return _state.info; }
  void SetInfo(Args::Info info) override { _state.info = info; }

  /// Beyond the left or top edge this is the first column or row; beyond the other two, one past the last.
  Vec2i GetGridPosition(const BlocksGridPlaceable& piece) const;
  /// Whether the last valid cell is near enough to stand in for the hovered one.
  bool CanUsePreviousValidHighlightPosition() const;

  void OnTriggerEnter(engine::BoxTrigger& other) override;
  void OnTriggerExit(engine::BoxTrigger& other) override;

 private:
  void OnEnable() override { ReleasePiece(); }
  void OnUpdate() override;
  bool IsMoving() const override { return false; }  // the hover follows the piece in the hand
  void OnDisable() override { ReleasePiece(); }
  int UpdateOrder() const override { return update_order::kBoardHover; }

  void FollowPiece(BlocksGridPlaceable& piece);
  void ReleasePiece();
  void OnPlacedAction();
  void UpdateHover();

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
