#pragma once

#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "support/HeadlessGame.h"

// Arranges the running game's board without a pointer, a frame or a move.
namespace com::Vantrel {

inline BlocksGridValidator& Rules() { return support::HeadlessGame::Find<BlocksGridValidator>(); }
inline BlocksGridPlaceableDeck& Tray() { return support::HeadlessGame::Find<BlocksGridPlaceableDeck>(); }

/// Puts the piece's first cell on that cell. False when it does not fit there.
inline bool Put(int piece, Vec2i cell) {
  const auto data = BlockDataExtensions::AddGroupIdToPlacementData(Tray().GetHolder(piece).blockPlacementData(), piece);
  if (!Rules().CanPlaceBlock(cell, data)) return false;
  Tray().SetBlockPlaced(piece);
  Rules().PlaceBlock(cell, data, piece);
  return true;
}

inline bool PutOnItsSlot(int piece) { return Put(piece, Rules().GetSelfPos(piece)); }

/// The saved position of that board.
inline engine::KeyValueStore::Values SavedAt(int mainLevel, int subLevel) {
  return {{"current_Main_level", mainLevel}, {"current_Sub_level", subLevel}};
}

}  // namespace com::Vantrel
