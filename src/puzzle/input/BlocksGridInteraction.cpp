#include "puzzle/input/BlocksGridInteraction.h"

#include "puzzle/model/DistanceUtils.h"
#include "puzzle/tray/BlocksGridPlaceable.h"

namespace com::Vantrel {

const BlockPlacementData& BlocksGridInteraction::blockPlacementData() {
  if (const auto& piece = _state.currentPlaceableObject) _state.blockPlacementData = piece->blockPlacementData();
  return _state.blockPlacementData;
}

void BlocksGridInteraction::Reset() {
  ReleasePiece();
  _state = {};
}

void BlocksGridInteraction::ClearInput() {
  _state.input = {.placeableId = _state.input.placeableId, .highlightPosition = _state.input.highlightPosition};
}

Vec2i BlocksGridInteraction::GetGridPosition(const BlocksGridPlaceable& piece) const {
  const Transform& board = *_references.rectTransform;
  const Vec2 fromCenter = board.ToLocal(piece.outerCollider().bounds().center()).value() / board.sizeDelta();
  const Vec2 fromTopLeft(engine::Clamp01(0.5f + fromCenter.x), engine::Clamp01(0.5f - fromCenter.y));
  return glm::floor(fromTopLeft * Vec2(_state.gridData->size));
}

bool BlocksGridInteraction::CanUsePreviousValidHighlightPosition() const {
  const Vec2i lastValid = GetInfo().lastValidHighlightPosition;
  return lastValid != kNoPosition && DistanceUtils::ManhattanDistance(lastValid, _state.input.highlightPosition) <=
                                         _config.maxAllowedPreviousHighlightDistance;
}

void BlocksGridInteraction::OnTriggerEnter(engine::BoxTrigger& other) {
  auto* piece = other.object().Find<BlocksGridPlaceable>();
  if (piece && piece != _state.currentPlaceableObject.get()) FollowPiece(*piece);
  UpdateHover();
}

void BlocksGridInteraction::OnTriggerExit(engine::BoxTrigger& other) {
  const auto& piece = _state.currentPlaceableObject;
  if (!piece || &other != &piece->outerCollider()) return;
  _state.input.isHoverStoppedThisFrame = true;
  // The piece is let go of in the update, so that a drop in this very frame still lands on its preview.
  _state.hasPieceLeft = true;
}

void BlocksGridInteraction::OnUpdate() {
  _references.collider2D->size = _references.rectTransform->sizeDelta();
  if (_state.hasPieceLeft) ReleasePiece();
  UpdateHover();
}

void BlocksGridInteraction::FollowPiece(BlocksGridPlaceable& piece) {
  ReleasePiece();
  _state.currentPlaceableObject = piece;
  _state.blockPlacementData = piece.blockPlacementData();
  _state.input.isPlacedThisFrame = false;
  // A new piece starts without a last valid cell, so that it never lands where an earlier one was previewed.
  SetInfo({});
  piece.events().OnPlacedAction.Subscribe(*this, &BlocksGridInteraction::OnPlacedAction);
}

void BlocksGridInteraction::ReleasePiece() {
  if (_state.currentPlaceableObject) _state.currentPlaceableObject->events().OnPlacedAction.Unsubscribe(*this);
  _state.currentPlaceableObject = nullptr;
  _state.hasPieceLeft = false;
}

void BlocksGridInteraction::OnPlacedAction() {
  _state.input.isPlacedThisFrame = true;
  _state.input.placeableId = _state.currentPlaceableObject->id();
}

void BlocksGridInteraction::UpdateHover() {
  HoverInput& input = _state.input;
  input.isBeingHovered = static_cast<bool>(_state.currentPlaceableObject);
  // A drop is judged by the cell that the player last saw previewed, not by how far the piece has eased on since.
  if (!input.isBeingHovered || input.isPlacedThisFrame) return;
  const Vec2i cell = GetGridPosition(*_state.currentPlaceableObject);
  if (cell == input.highlightPosition) return;
  input.highlightPosition = cell;
  input.isHilightUpdatedThisFrame = true;
}

}  // namespace com::Vantrel
