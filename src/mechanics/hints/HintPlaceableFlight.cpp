// Flying boxes between the tray and the board.

#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/hints/HintPlaceable.h"
#include "puzzle/grid/BlocksGridLayout.h"
#include "puzzle/input/Draggable.h"
#include "puzzle/model/BoardMetrics.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"

namespace com::Vantrel {
namespace {

/// A box that flies back melts into the tray, and reappears in its own place there.
constexpr float kScaleAfterFlyingBack = 0.45f;

}  // namespace

// Both logs come before Send, and Landing::Logged asks Land for a further one on arrival. Apart
// from the logging, the placement is the one Send makes.
void HintPlaceable::HandlePlacement(int index, Vec2i pos, const BlockPlacementData& data,
                                    std::span<const BlockData> blocksToClear) {
  engine::Log("[HandlePlacement] Placing block {} at {}. blocksToClear.Count={}", index, pos, blocksToClear.size());
  if (!blocksToClear.empty()) {
    engine::Log("[HandlePlacement] Clearing {} blocks before placing block {}.", blocksToClear.size(), index);
  }
  Send(index, pos, data, blocksToClear, Landing::Logged);
}

// Flies a box from startPoint to the configured end position while it shrinks and fades out.
// onComplete is handed to the flight as its landing callback, so work that must wait for the
// arrival belongs there.
void HintPlaceable::SetupTheAnimatedImage(SpriteRef sprite, Vec2 startPoint, std::function<void()> onComplete,
                                          bool canshake) {
  Launch({.sprite = std::move(sprite),
          .start = startPoint,
          .end = _config.endPos,
          .startScale = ScaleOnBoard(),
          .endScale = kScaleAfterFlyingBack,
          .shakesFirst = canshake,
          .fadesOut = true,
          .onLanded = std::move(onComplete)});
  engine::Log("[SetupTheAnimatedImage] Animated image set up with coordinates: {} and start point: {}", _config.endPos,
              startPoint);
}

void HintPlaceable::Send(int index, Vec2i pos, const BlockPlacementData& data, std::span<const BlockData> blocksToClear,
                         Landing landing) {
  // The tray and the board are updated before the launch, but the box itself goes onto the board
  // in Land. In between, the piece counts as placed in the tray while its cells on the board are
  // still to be filled.
  tray().SetBlockPlaced(index);
  board().PlaceBackOccupiedBlocks(blocksToClear);
  // The landing callback holds its own copies of pos and data, because it runs after this call has
  // returned and the caller's references may be gone by then.
  Launch({.sprite = generator().GetBoxSprite(index),
          .start = tray().GetPosition(index),
          .end = Vec2(board().CenterOfPlaced(pos, data)),
          .startScale = ScaleInTray(index),
          .endScale = ScaleOnBoard(),
          .onLanded = [this, index, pos, data, landing] { Land(index, pos, data, landing); }});
}

// The board may have changed during the flight, so the fit is checked on landing. A box that no
// longer fits flies back from the spot it was heading for.
void HintPlaceable::Land(int index, Vec2i pos, const BlockPlacementData& data, Landing landing) {
  // After the game is over a landing box neither fills cells nor uses up a move.
  if (GamePlayManager::Instance()->isGameOver) return;
  if (!board().CanPlaceBlock(pos, data)) return TurnBack(index, board().CenterOfPlaced(pos, data));
  if (landing == Landing::Logged) {
    engine::Log("[HandlePlacement] Animation complete. Finalizing placement of block {} at {}.", index, pos);
  }
  board().PlaceHintBlock(pos, data, index);
  // Reached only after the piece is put down, so a box that turns back costs no move.
  _references.movesCounter->ConsumeMove();
}

void HintPlaceable::TurnBack(int index, Vec3 placeOnBoard) {
  // The tray gets its piece back when the return flight lands, not when it starts.
  const auto returnToTray = [this, index] { tray().SetBlockPlacedBack(index); };
  SetupTheAnimatedImage(generator().GetBoxSprite(index), board().transform().ToWorld(placeOnBoard), returnToTray,
                        /*canshake=*/false);
}

// Ratio of the board's cell width to the cell width in the box art: cells half as wide as
// kBoxArtCellSize give 0.5.
float HintPlaceable::ScaleOnBoard() const { return board().blocksGridLayout().cellSize().x / kBoxArtCellSize; }

float HintPlaceable::ScaleInTray(int index) const {
  return tray().GetHolder(index).draggable().references().graphicRectTransform->localScale().x;
}

void HintPlaceable::Launch(BoxFlights::Flight flight) {
  _flights.Launch(_references.imageTemplate, board().object(), std::move(flight));
}

}  // namespace com::Vantrel
