/*
 * Keeps its own account of moves, coins, outcomes and position, and compares it with the game's
 * after each frame. Events change the account between checks: an outcome, a result screen or a
 * paid video alters what CheckFrame expects next. CheckFrame settles the coins, starts afresh on a
 * new board, works out from each piece's change of place what the frame may have cost, and holds
 * that against the moves counter. The first disagreement throws, so the account is of no use after
 * that.
 */
#include "monkey/Referee.h"

#include "ads/Placements.h"
#include "ads/RewardedVideoManager.h"
#include "engine/canvas/Image.h"
#include "engine/store/KeyValueStore.h"
#include "level/GamePlayManager.h"
#include "level/LevelMovesCounter.h"
#include "level/LevelPosition.h"
#include "level/StoreKeys.h"
#include "level/resources/ResourceManager.h"
#include "mechanics/boxes/BlocksGridSpecialBlock.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/BlockGridController.h"
#include "puzzle/input/Draggable.h"
#include "puzzle/model/BlocksGridData.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "puzzle/tray/BlocksGridPlaceableHolder.h"
#include "support/HeadlessGame.h"
#include "ui/visuals/AnimatedImage.h"

namespace monkey {
namespace {

using namespace com::Vantrel;

// These restate the game's rewards. If the game pays anything else, CheckCoins or CheckMoves
// throws.
constexpr int kCoinsForWin = 50;
constexpr int kCoinsForVideo = 100;
constexpr int kMovesForVideo = 10;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
  if (!holds) throw BrokenRule(fmt::format(rule, std::forward<Args>(args)...));
}

int Coins() { return ResourceManager::Instance()->GetResourceAmount(ResourceType::Coins); }
int Owed() { return engine::Store().GetInt(CONSTANTS::PLAYER_PREFS::LEVEL_REWARD_OWED); }

/// Changes with every set-up of the board.
std::string CurrentAttempt() {
  using namespace CONSTANTS::PLAYER_PREFS;
  return fmt::format("{}/{}", engine::Store().GetString(LAST_LEVEL_ID), engine::Store().GetInt(CURRENT_ATTEMPT));
}

}  // namespace

Referee::Referee()
    : _board(support::HeadlessGame::Find<BlockGridController>()),
      _attempt(CurrentAttempt()),
      _coins(Coins()),
      _owed(Owed()) {
  const auto& counter = _board.references().levelMovesCounter->events();
  // Relies on the save having moved on before this event arrives: a win in main level 2 that
  // leaves 3 saved adds 50 to the debt, and one that leaves 2 saved adds nothing.
  counter.OnAllBoxesPlaced.Subscribe(*this, [this] {
    OnOutcome(_boardsWon);
    // The win that ends a main level owes its coins from the moment that it is saved.
    if (LevelPosition::Saved().mainLevel != _mainLevel) _owed += kCoinsForWin;
  });
  counter.OnMovesOver.Subscribe(*this, [this] { OnOutcome(_boardsLost); });
  GamePlayManager::Instance()->events().OnEnded.Subscribe(*this, &Referee::OnEnded);
  RewardedVideoManager::Instance()->OnRewarded().Subscribe(*this, &Referee::OnRewarded);
}

void Referee::CheckFrame() {
  CheckCoins();  // first, so that a payment and a new board in one frame are taken in that order
  const bool isNewBoard = NoticeNewBoard();
  // Needed even when its cost is dropped below, because it records where each piece is for the
  // next frame.
  const Cost cost = FollowPieces();
  // A new board has just had its moves set, and after the end nothing may be charged. The flag
  // still holds the last frame's value here, so the frame that ends a level is charged as usual.
  CheckMoves(isNewBoard || _isGameOver ? Cost() : cost);
  _isGameOver = GamePlayManager::Instance()->isGameOver;
  if (!_isGameOver) CheckFlights();
  CheckPosition();
  Require(_outcomes <= 1 && _resultScreens <= 1, "The level has ended twice");
  Require(_isGameOver == (_outcomes == 1), "The game-over gate disagrees with the level's outcome");
}

void Referee::OnRewarded(std::string_view placement) {
  const bool isForResult = placement == PLACEMENTS::WIN || placement == PLACEMENTS::REVIVE_RESULT_SCREEN;
  if (placement == PLACEMENTS::EXTRAMOVES) _moves += kMovesForVideo;
  // The same placement pays differently by result: after a win 100 coins, after a loss 10 moves on
  // the next board, so that a level of 20 starts with 30. OnEnded must have told the result
  // before.
  if (placement == PLACEMENTS::FREE_COINS || (isForResult && _isResultAWin)) _coins += kCoinsForVideo;
  if (isForResult && _isResultAWin) _owed = 0;  // the video's coins stand in for them, or follow Continue's
  if (isForResult) _isReviveOwed = !_isResultAWin;
}

void Referee::OnEnded(GameEndData data) {
  // Counted apart from the outcomes, so that a second result screen is noticed even when the moves
  // counter reported only one end.
  ++_resultScreens;
  _isResultAWin = data.isWin();
}

void Referee::OnOutcome(int& count) {
  ++count;
  ++_outcomes;
}

bool Referee::NoticeNewBoard() {
  if (std::exchange(_attempt, CurrentAttempt()) == CurrentAttempt()) return false;
  // What the launch found owing is paid once the game screen is in view, which is after its first board loads.
  const bool mayStillOwe = std::exchange(_isFirstBoardOfLaunch, false);
  Require(_owed == 0 || mayStillOwe, "A won level was left without its coins");
  _mainLevel = LevelPosition::Playable(GamePlayManager::Instance()->catalogue()).mainLevel;
  _moves =
      _board.state().setupData.levelData->movesInLevel + (std::exchange(_isReviveOwed, false) ? kMovesForVideo : 0);
  // Has to happen before FollowPieces, which then takes every piece as lying in the tray and not
  // yet placed.
  _pieces.clear();
  _outcomes = _resultScreens = 0;
  return true;
}

Referee::Cost Referee::FollowPieces() {
  Cost total;
  for (const auto& [id, holder] : _board.references().blocksGridPlaceableDeck->state().placeableHolders) {
    Piece& piece = _pieces[id];
    const Place place = Locate(id);
    const std::optional<Vec2i> cell = FirstCellOf(id);
    // Compares with the state of the last frame, so it must come before the updates below.
    const Cost cost = CostOf(piece, place, cell);
    total = {total.least + cost.least, total.most + cost.most};

    // Remembers through any number of frames in hand that the piece came off the board, so that
    // its landing in the tray is still charged. It reads the old place, which the next line
    // overwrites.
    piece.wasLifted = place == Place::Hand && (piece.wasLifted || piece.place == Place::Board);
    piece.place = place;
    if (cell) piece.lastCell = cell;
  }
  return total;
}

Referee::Place Referee::Locate(int id) const {
  const auto& rules = *_board.references().blocksGridValidator;
  const auto& tray = *_board.references().blocksGridPlaceableDeck;
  BlocksGridPlaceableHolder& holder = *tray.state().placeableHolders.at(id);
  const auto covered =
      std::ranges::count(rules.state().gridData, id, [](const auto& entry) { return entry.second.groupId(); });
  const bool isShown = holder.IsEnabled();

  // A piece covers all of its cells or none: one of four cells may cover 0 or 4, but not 3.
  Require(covered == 0 || covered == std::ssize(rules.GetSolutionIDBlocksMatchingID(id)), "Piece {} is torn", id);
  Require(covered == 0 || !isShown, "Piece {} is both on the board and off it", id);
  Require(std::ranges::count(tray.state().currentPlaceables, id) == (isShown ? 1 : 0), "The tray miscounts piece {}",
          id);
  Require(isShown || !holder.draggable().state().isDragging, "Piece {} is hidden but held", id);
  if (const auto* box =
          _board.references().blocksGridValidator->references().specialBlocksGridController->GetSpecialBlock(id)) {
    Require(box->object().isActiveSelf() == (covered > 0), "The picture of piece {} is not where the piece is", id);
  }

  if (covered > 0) return Place::Board;
  // Flight is found by elimination, so a piece that got lost would land here too. CheckFlights
  // tells them apart by counting pictures.
  if (!isShown) return Place::Flight;
  return holder.draggable().state().isDragging ? Place::Hand : Place::Tray;
}

std::optional<Vec2i> Referee::FirstCellOf(int id) const {
  for (const auto& [position, cell] : _board.references().blocksGridValidator->state().gridData) {
    if (cell.groupId() == id) return position;
  }
  return std::nullopt;
}

Referee::Cost Referee::CostOf(const Piece& before, Place now, std::optional<Vec2i> cell) {
  if (now == Place::Board && before.place != Place::Board) {
    // Back on its last cell it is free, unless that fills the board or it has paid for a return since.
    const bool mayBeFree = before.place != Place::Flight && cell == before.lastCell;
    // A piece that was not placed before has no last cell to match, so its first drop costs
    // exactly one move.
    return {mayBeFree ? 0 : 1, 1};
  }
  // A quake can throw a box off in the very frame in which it was dropped.
  if (now == Place::Flight && before.place == Place::Hand) return {0, 1};
  // A piece that lands from a flight was neither in hand nor on the board a frame earlier, so its
  // landing is free.
  const bool isReturned = now == Place::Tray && (before.wasLifted || before.place == Place::Board);
  return isReturned ? Cost{1, 1} : Cost();
}

void Referee::CheckFlights() const {
  const auto pictures =
      std::ranges::count_if(_board.references().blocksGridValidator->object().children(), [](const auto& child) {
        auto* picture = child->template Find<AnimatedImage>();
        return picture && picture->references().animVisuals->IsRunning();
      });
  const auto inFlight =
      std::ranges::count(_pieces, Place::Flight, [](const auto& entry) { return entry.second.place; });
  Require(inFlight == pictures, "{} pieces are neither in the tray nor on the board, and {} fly", inFlight, pictures);
}

void Referee::CheckMoves(Cost cost) {
  const int moves = _board.references().levelMovesCounter->GetMovesLeft();
  // From 12 moves to 11, one is spent. Moves won by a video were already added to the expected
  // number, so they do not count as a negative cost, while an unexplained gain does and fails.
  const int spent = std::exchange(_moves, moves) - moves;
  // Of two charges in one frame, the first may end the level.
  const int least = GamePlayManager::Instance()->isGameOver ? std::min(cost.least, 1) : cost.least;
  Require(least <= spent && spent <= cost.most, "The frame cost {} moves, not {} to {}", spent, least, cost.most);
}

// What is owed is paid whole and once, and the save stops owing it in the same step.
void Referee::CheckCoins() {
  // With 200 coins and 50 owed, the game may show 200 and still owe 50, or show 250 and owe
  // nothing. A part payment, or a payment that leaves the debt in the save, fails below.
  if (_owed > 0 && Coins() == _coins + _owed) _coins += std::exchange(_owed, 0);
  Require(Coins() == _coins, "The player has {} coins, not {}", Coins(), _coins);
  Require(Owed() == _owed, "The save owes {} coins, not {}", Owed(), _owed);
}

void Referee::CheckPosition() {
  if (!_board.state().setupData.levelData) return;
  const AllGridLevelsData& catalogue = GamePlayManager::Instance()->catalogue();
  const LevelPosition saved = LevelPosition::Saved();
  const int board = LevelPosition::At(catalogue, saved.mainLevel, saved.subLevel).level;
  // The overall number one main level past the last serves as the count of boards, at which the
  // numbers wrap. With 90 boards, a start on board 88 and 3 wins, the save must stand at board 1.
  const int boardCount = LevelPosition::At(catalogue, AllGridLevelsData::kMainLevelCount, 0).level;
  if (!_firstBoard) _firstBoard = board;
  Require(board % boardCount == (*_firstBoard + _boardsWon) % boardCount, "{} wins lead from board {} to board {}",
          _boardsWon, *_firstBoard, board);
}

}  // namespace monkey
