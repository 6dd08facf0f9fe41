/*
 * Plays the board as a finger would, reading the game's state only to decide where to press and to
 * check what came of it. A move starts in PressOn, which remembers the piece and the pointer's
 * position; HoldOver then corrects that position until the piece's corner is over the cell, and
 * Release drops it there. Solve builds on these moves, first clearing misplaced pieces and then
 * filling slots until the game is over. Every step runs frames, so the state may change between
 * two calls and is read afresh.
 */
#include "support/Player.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "level/GamePlayManager.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/grid/BlockCell.h"
#include "puzzle/input/Draggable.h"
#include "support/FrameDriver.h"
#include "ui/animation/ParallelRectTransformAnimator.h"
#include "ui/animation/RectTransformAnimator.h"

namespace support {
namespace {

using namespace com::Vantrel;

/// Row by row.
using Cells = std::vector<Vec2i>;

constexpr std::string_view kPieceLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr float kAimTolerance = 8;
constexpr float kRestingSpeed = 1;
/// A carried box rises faster than the pointer, so a full correction would overshoot.
constexpr float kAimGain = 0.87f;
/// Enough to outlast a quake, under which the cell does not hold still.
constexpr int kAimAttempts = 60;

void Require(bool condition, const std::string& failure) {
  if (!condition) throw std::runtime_error(failure);
}

BlockGridController& Controller() {
  return *Handle<BlockGridController>(engine::SceneRoot().FindBelow<BlockGridController>());
}

BlocksGridValidator& Rules() { return *Controller().references().blocksGridValidator; }
BlocksGridPlaceableDeck& Deck() { return *Controller().references().blocksGridPlaceableDeck; }
bool IsGameOver() { return GamePlayManager::Instance()->isGameOver; }
bool IsInTray(int piece) { return Deck().GetHolder(piece).IsEnabled(); }
int PieceCount() { return static_cast<int>(Deck().state().placeableHolders.size()); }

// The cell view's position at this moment, so it moves along with a carried box or a shaking
// board.
Vec2 ViewCenter(const BlocksGridLayout& grid, Vec2i cell) { return grid.cellsData().at(cell)->transform().position(); }

Cells SlotOf(int piece) { return Rules().GetSolutionIDBlocksMatchingID(piece); }

Cells CoveredBy(int piece) {
  Cells cells;
  for (const auto& [position, cell] : Rules().state().gridData) {
    if (cell.groupId() == piece) cells.push_back(position);
  }
  return cells;
}

// The cells must not be empty and must come row by row, so the first one has the top row. The
// leftmost column may belong to a lower row: (1,0), (0,1), (1,1) gives (0,0), which is no cell of
// the piece.
Vec2i TopLeftOf(const Cells& cells) { return {std::ranges::min(cells, {}, &Vec2i::x).x, cells.front().y}; }

// Moves the corner to (0,0) and keeps the order, so two pieces have the same shape exactly when
// the lists are equal: (4,2), (3,3), (4,3) becomes (1,0), (0,1), (1,1).
Cells ShapeOf(Cells cells) {
  const Vec2i topLeft = TopLeftOf(cells);
  for (Vec2i& cell : cells) cell -= topLeft;
  return cells;
}

/// A piece on the slot of another of its shape is as good as on its own.
bool IsMisplaced(int piece) {
  // A piece that covers no cell is not misplaced, and the test for that must come first, because
  // front() needs a cell.
  const Cells cells = CoveredBy(piece);
  return !cells.empty() && cells != SlotOf(Rules().TryGetBlockDataOnGrid(cells.front())->solutiongroupID());
}

// Tries the piece's own slot first and then the following ids, wrapping around: of 5 pieces, piece
// 3 tries 3, 4, 0, 1, 2.
Vec2i FreeSlotFor(int piece) {
  for (int step = 0; step < PieceCount(); ++step) {
    const int slot = (piece + step) % PieceCount();
    if (Rules().SolutionIDBlocks(slot) && ShapeOf(SlotOf(slot)) == ShapeOf(SlotOf(piece)))
      return TopLeftOf(SlotOf(slot));
  }
  throw std::runtime_error(fmt::format("No slot is free for piece {}", piece));
}

char Symbol(const BlockData& cell) {
  switch (cell.state) {
    case BlockData::State::Occupied: return kPieceLetters.at(cell.groupId());
    case BlockData::State::Highlight: return '*';
    case BlockData::State::Disabled: return '.';
    default: return '_';
  }
}

}  // namespace

bool Player::IsBoardReady() {
  // Without holders, the none_of over them below would hold at once and an unfilled tray would
  // pass for a resting one.
  if (IsGameOver() || PieceCount() == 0) return false;
  const auto isPopping = [](const auto& slot) { return slot.second->references().tileSlotAnimator->isAnimating(); };
  const auto isRocking = [](const auto& animator) { return animator->isAnimating(); };
  return std::ranges::none_of(Deck().state().placeableHolders, isPopping) &&
         std::ranges::none_of(Controller().references().gameplayPresentationAnimators->references().animators,
                              isRocking);
}

void Player::WaitUntilReady() { Require(StepUntil(IsBoardReady), "The board does not become ready"); }

std::vector<std::string> Player::Board() {
  std::vector<std::string> rows;
  for (const auto& [position, cell] : Rules().state().gridData) {
    // Relies on the grid being walked row by row from x 0, which opens a row before back() is
    // used.
    if (position.x == 0) rows.emplace_back();
    rows.back() += Symbol(cell);
  }
  return rows;
}

std::vector<int> Player::PiecesInTray() { return Deck().state().currentPlaceables; }

Vec2i Player::SolutionCell(int piece) {
  const Cells slot = SlotOf(piece);
  Require(!slot.empty(), fmt::format("The board has no slot {}", piece));
  return TopLeftOf(slot);
}

Vec2 Player::GrabPoint(int piece) {
  if (IsInTray(piece)) {
    const BlocksGridPlaceable& box = Deck().GetHolder(piece).placeable();
    return ViewCenter(box.blocksGridLayout(), box.blockPlacementData().originCoordinates);
  }
  // Takes a cell the piece really covers, as the corner of its bounding rectangle may be a gap.
  const Cells cells = CoveredBy(piece);
  Require(!cells.empty(), fmt::format("Piece {} is neither in the tray nor on the board", piece));
  return CellCenter(cells.front());
}

// Measured from cell (0,0) in that cell's own space, so the cell asked for need not exist. Rows
// count downwards while y points up: with a cell size of 100, cell (2,1) lies at (200,-100).
Vec2 Player::CellCenter(Vec2i cell) {
  const BlocksGridLayout& grid = Rules().blocksGridLayout();
  const Transform& first = grid.cellsData().at({0, 0})->transform();
  return first.ToWorld(Vec3(Vec2(cell.x, -cell.y) * grid.cellSize(), 0));
}

void Player::Grab(int piece) {
  Require(IsInTray(piece), fmt::format("Piece {} is not in the tray", piece));
  PressOn(piece);
}

void Player::Lift(int piece) {
  Require(!IsInTray(piece), fmt::format("Piece {} is not on the board", piece));
  PressOn(piece);
}

// Each pass measures what is still missing and moves the pointer by 0.87 of it. If the box moved
// exactly with the pointer, a miss of 100 would shrink to 13 and then to about 1.7, within the
// tolerance of 8. The first pass moves without testing.
void Player::HoldOver(Vec2i cell) {
  for (int attempt = 0; attempt < kAimAttempts; ++attempt) {
    const Vec2 miss = CellCenter(cell) - CornerInHand();
    if (attempt > 0 && glm::length(miss) < kAimTolerance) return;
    MoveAndSettle(_position + miss * kAimGain);
  }
  throw std::runtime_error(fmt::format("Piece {} does not follow the pointer to {}", _piece, cell));
}

void Player::HoldOverTray() { MoveAndSettle(Deck().transform().position()); }

void Player::Release() { support::Release(_position, _pointerId); }

void Player::DragTo(int piece, Vec2i cell) {
  PressOn(piece);
  HoldOver(cell);
  Release();
}

void Player::TakeBack(int piece) {
  Lift(piece);
  HoldOverTray();
  Release();
  // The piece is still remembered after the release, so this waits for the dropped box to slow
  // down.
  Settle();
}

void Player::Solve() {
  WaitUntilReady();
  // Misplaced pieces all go back before any is placed, since they may be lying on slots that
  // others need.
  for (int piece = 0; piece < PieceCount() && !IsGameOver(); ++piece) {
    if (IsMisplaced(piece)) TakeBack(piece);
  }
  while (!IsGameOver()) {
    // A piece that a quake has thrown off, or that a hint is bringing, is in the air for a while.
    Require(StepUntil([] { return IsGameOver() || !PiecesInTray().empty(); }), "A piece has gone missing");
    // The wait also ends when the game is over, perhaps with an empty tray, where front() would be
    // invalid.
    if (!IsGameOver()) PutOnFreeSlot(PiecesInTray().front());
  }
}

void Player::PutOnFreeSlot(int piece) {
  DragTo(piece, FreeSlotFor(piece));
  Require(!IsInTray(piece), fmt::format("Piece {} did not land on its slot", piece));
}

void Player::PressOn(int piece) {
  _piece = piece;
  _position = GrabPoint(piece);
  Press(_position, _pointerId);
  // Something covering the piece may have taken the press, and moving on would then drag nothing.
  const Draggable::State& drag = Deck().GetHolder(piece).draggable().state();
  Require(drag.isDragging && drag.currentPointerId == _pointerId, fmt::format("A press does not take piece {}", piece));
}

void Player::MoveAndSettle(Vec2 position) {
  _position = position;
  MoveTo(position, _pointerId);
  Settle();
}

void Player::Settle() const {
  // Starting from infinity forces at least one frame. The loop ends once a frame moves the corner
  // by no more than kRestingSpeed.
  for (Vec2 before(std::numeric_limits<float>::infinity()); glm::distance(before, CornerInHand()) > kRestingSpeed;) {
    before = CornerInHand();
    Step();
  }
}

Vec2 Player::CornerInHand() const {
  return ViewCenter(Deck().GetHolder(_piece).placeable().blocksGridLayout(), {0, 0});
}

}  // namespace support
