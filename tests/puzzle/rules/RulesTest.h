/*
 * Launches the scene on a three by three board and gives tests short ways to its rules, tray,
 * overlays and pieces. The letters in the rows draw both the pieces and their slots, and the dot
 * is a hole at (0, 0). The helpers look components up at each call, so SetUp must have run first.
 */
#pragma once

#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace com::Vantrel {

/// The real scene with a small board, whose rules are called directly.
class RulesTest : public support::GameTest {
 protected:
  using Rows = std::vector<std::string>;
  // The ids follow the letters A to D and index initialOptions, so their order must match the
  // rows.
  enum Piece { kCorner, kBar, kPost, kParcel };

  void SetUp() override {
    Launch({.editContent = support::WithBoard({.rows = {".AC",  //
                                                        "AAC",  //
                                                        "BBD"}})});
    support::Player::WaitUntilReady();
  }

  static BlocksGridValidator& rules() { return Find<BlocksGridValidator>(); }
  static BlocksGridPlaceableDeck& tray() { return Find<BlocksGridPlaceableDeck>(); }
  static Rows Board() { return support::Player::Board(); }
  static const BlockData& CellAt(Vec2i position) { return rules().state().gridData.at(position); }
  static SceneObject& OverlayOf(int id) { return Find<SpecialBlocksGridController>().GetSpecialBlock(id)->object(); }

  static const BlocksGridPlaceableTemplateModifier& EntryOf(int id) {
    return rules().state().initialGridData->generatorModifier.initialOptions.at(id);
  }

  // Makes a fresh piece at each call, so writing the id does not touch the entry.
  static BlockPlacementData PieceOf(int id) {
    return BlockDataExtensions::AddGroupIdToPlacementData(EntryOf(id).GetBlockPlacementData(), id);
  }

  // Tells the tray as well as the rules. A position where the piece does not fit is refused
  // without an error, so the caller must choose one that fits to keep board and tray in step.
  static void Place(int id, Vec2i position) {
    tray().SetBlockPlaced(id);
    rules().PlaceBlock(position, PieceOf(id), id);
  }

  // Unlike Place, this leaves the piece sealed, so a shake passes it over.
  static void PlaceAsHint(int id, Vec2i position) {
    tray().SetBlockPlaced(id);
    rules().PlaceHintBlock(position, PieceOf(id), id);
  }
};

}  // namespace com::Vantrel
