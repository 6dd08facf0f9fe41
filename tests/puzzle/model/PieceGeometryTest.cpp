/*
 * Checks the operations on piece shapes: turning, mirroring, finding the origin, listing
 * variations and laying one shape over another. Shapes are drawn as text rows, where O is an empty
 * cell. A CellArray can share its cells with another, so some tests ask whether a call made new
 * cells or handed on the ones it was given.
 */
#include <gmock/gmock.h>

#include "Cells.h"
#include "puzzle/model/BlockDataExtensions.h"
#include "puzzle/model/BlocksGridConfigDatabase.h"
#include "puzzle/model/BlocksGridPlaceableTemplateModifier.h"

namespace com::Vantrel {
namespace {

using namespace BlockDataExtensions;
using engine::Vec2i;
using support::Cells;
using Rows = std::vector<std::string>;

const Rows kLongL = {"XO", "XO", "XX"};

/// Equality takes in the coordinates, so this also shows that they were rewritten.
MATCHER_P(HasShape, rows, "") {
  *result_listener << "\n" << PrintPattern(arg);
  return AreBlockDataArraysEqual(arg, Cells(rows));
}

BlocksGridPlaceableTemplateRef TemplateOf(const Rows& rows) {
  return std::make_shared<BlocksGridPlaceableTemplate>(BlocksGridPlaceableTemplate{.blocksData = Cells(rows)});
}

TEST(PieceGeometry, TurnsAndMirrorsAsSeenOnScreen) {
  EXPECT_THAT(RotateBlockData(Cells(kLongL), Rotation::CWDegrees90), HasShape(Rows{"XXX", "XOO"}));
  EXPECT_THAT(RotateBlockData(Cells(kLongL), Rotation::CCWDegrees90), HasShape(Rows{"OOX", "XXX"}));
  EXPECT_THAT(Flip(Cells(kLongL), Orientation::Horizontal), HasShape(Rows{"OX", "OX", "XX"}));
  EXPECT_THAT(Flip(Cells(kLongL), Orientation::Vertical), HasShape(Rows{"XX", "XO", "XO"}));
}

TEST(PieceGeometry, NoTurnGivesACopyAndAnUnknownTurnTheArrayItself) {
  const CellArray shape = Cells(kLongL);
  EXPECT_FALSE(RotateBlockData(shape, Rotation::None).IsSameInstance(shape));
  // Here the result shares the input's cells, so writing to it would change the input.
  EXPECT_TRUE(RotateBlockData(shape, static_cast<Rotation>(45)).IsSameInstance(shape));
}

TEST(PieceGeometry, TheOriginIsTheLeftMostOfTheTopMostCells) {
  EXPECT_EQ(GetPlacementData(Cells({"XO", "XX"})).originCoordinates, Vec2i(0, 0));
  // The row counts first: (1, 0) wins over (0, 1), though the latter lies further left. A shape
  // with no occupied cell falls back to (0, 0).
  EXPECT_EQ(GetPlacementData(Cells({"OXX", "XXO"})).originCoordinates, Vec2i(1, 0));
  EXPECT_EQ(GetPlacementData(Cells({"OO"})).originCoordinates, Vec2i(0, 0));
}

TEST(PieceGeometry, AnEntryIsMirroredBeforeItIsTurned) {
  // Five quarter turns count as one. Mirroring gives OX, OX, XX and the turn then XOO, XXX;
  // turning first would end in XXX, OOX.
  const BlocksGridPlaceableTemplateModifier entry{
      .shapeTemplate = TemplateOf(kLongL), .isFlipped = true, .RotationCW = 5};
  EXPECT_THAT(entry.GetBlockPlacementData().blockData, HasShape(Rows{"XOO", "XXX"}));
}

TEST(PieceGeometry, AGroupIdReachesThePiecesOwnCellsButNotItsTemplate) {
  const BlocksGridPlaceableTemplateModifier entry{.shapeTemplate = TemplateOf({"X"})};
  const BlockPlacementData piece = entry.GetBlockPlacementData();

  // The id is written into the cells of the piece passed in, while a fresh piece from the same
  // entry still reads 0.
  EXPECT_EQ(AddGroupIdToPlacementData(piece, 4), piece);
  EXPECT_EQ(piece.blockData.begin()->groupId(), 4);
  EXPECT_EQ(entry.GetBlockPlacementData().blockData.begin()->groupId(), 0);
  EXPECT_NE(entry.GetBlockPlacementData(), entry.GetBlockPlacementData());
}

TEST(PieceGeometry, VariationsLeaveOutRepeats) {
  // Four turns and their mirror images give at most 8. The corner keeps 4, since its mirror image
  // is itself a turned corner.
  for (const auto& [rows, count] : {std::pair{Rows{"X"}, 1u}, {{"X", "X"}, 2u}, {{"XO", "XX"}, 4u}, {kLongL, 8u}}) {
    EXPECT_EQ(GetVariations(Cells(rows)).size(), count);
  }
  const BlocksGridConfigDatabase database{{TemplateOf({"X"}), TemplateOf(kLongL), TemplateOf({"XX"})}};
  EXPECT_THAT(database.GetPlaceableDataList(std::vector{database.shapesTemplates[1]}),
              testing::ElementsAre(HasShape(Rows{"X"}), HasShape(Rows{"XX"}), HasShape(Rows{"X", "X"})));
}

TEST(PieceGeometry, SymmetryIsAboutTheNamedAxis) {
  const CellArray table = Cells({"XXX", "OXO"});
  // Vertical asks for matching left and right halves, whereas Flip swaps left and right for
  // Horizontal.
  EXPECT_TRUE(IsSymetric(table, Orientation::Vertical));
  EXPECT_FALSE(IsSymetric(table, Orientation::Horizontal));
}

TEST(PieceGeometry, AShapeOverlapsAnotherThatHoldsAllOfIt) {
  const CellArray corner = Cells({"XO", "XX"});
  // The offset places the corner on the long L. At (0, 1) it covers XO, XX; at (0, 0) its lower
  // right cell meets an empty one; at (0, 2) it runs past the bottom.
  EXPECT_TRUE(CanBeOverlappedBy(Cells(kLongL), {0, 1}, corner));
  EXPECT_FALSE(CanBeOverlappedBy(Cells(kLongL), {0, 0}, corner));
  EXPECT_FALSE(CanBeOverlappedBy(Cells(kLongL), {0, 2}, corner));
  EXPECT_TRUE(CanOverLap(corner, Cells(kLongL)));
  EXPECT_FALSE(CanOverLap(Cells(kLongL), corner));
}

TEST(PieceGeometry, EmptyPositionsGoColumnByColumn) {
  EXPECT_THAT(GetEmptyPositions(Cells({"XO", "O."})), testing::ElementsAre(Vec2i(0, 1), Vec2i(1, 0)));
}

}  // namespace
}  // namespace com::Vantrel
