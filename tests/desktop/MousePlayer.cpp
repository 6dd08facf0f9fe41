/*
 * Finds out how to win a board in a headless game, then repeats that with a real mouse in the
 * game's window. The rehearsal keeps canvas points, which are turned into window pixels at each
 * use, and the player waits for lines in the game's log before it goes on. Both have to start from
 * the same position, or the points fit another board.
 */
#include "desktop/MousePlayer.h"

#include "platform/render/Viewport.h"
#include "support/HeadlessGame.h"
#include "support/Player.h"
#include "support/Popups.h"
#include "ui/screens/ResultScreen.h"

namespace desktop {
namespace {

using engine::Vec2;
using engine::Vec2i;
using support::Player;

const std::string kBoardPressed = "Pointer down event detected";
const std::string kBoxDragged = "LevelInPlayEvent: BlockPicked";
const std::string kBoxPlaced = "MOVE CONSUMED";

/// A carried box trails the pointer, and is within a few units of its place after this many.
constexpr int kFramesToCatchUp = 10;

// Gives the column first, then the row: with rows "##" and "#_" the result is {1, 1}.
Vec2i FirstOpenCell() {
  const std::vector<std::string> rows = Player::Board();
  const auto row = std::ranges::find_if(rows, [](const std::string& cells) { return cells.find('_') != cells.npos; });
  return {row->find('_'), row - rows.begin()};
}

}  // namespace

Rehearsal::Rehearsal(com::Vantrel::LevelPosition position) {
  support::HeadlessGame game;
  game.Launch({.saved = SaveAt(position)});
  const auto isReady = [this] {
    // Counted once per step, from the first step that finds pieces in the tray.
    if (!Player::PiecesInTray().empty()) ++framesUntilReady;
    return Player::IsBoardReady();
  };
  if (!support::StepUntil(isReady)) throw std::runtime_error("The board does not become ready");
  support::WaitUntilHidden(support::PopupType::UnlockBoxPopup);
  openCell = Player::CellCenter(FirstOpenCell());
  auto& result = support::HeadlessGame::Find<com::Vantrel::ResultScreen>();
  continueButton = support::HeadlessGame::CenterOf(*result.references().winFooter->FindObject("ContinueButton"));

  Player player;
  for (const int piece : Player::PiecesInTray()) {
    // Noted before the drag, which takes the piece away from there.
    const Vec2 from = Player::GrabPoint(piece);
    player.DragToSolution(piece);
    drags.push_back({from, player.pointerPosition()});
  }
}

MousePlayer::MousePlayer(const VirtualDisplay& display, RunningGame& game, const Rehearsal& rehearsal)
    : _display(display), _game(game), _rehearsal(rehearsal) {
  game.WaitForBoard();
  // Has to be known before the first tap, as ToWindow scales by it.
  _windowSize = display.WindowSize();
  for (int frame = 0; frame < rehearsal.framesUntilReady; ++frame) TapOpenCell();
}

void MousePlayer::PlayUpToTheLastDrop() {
  for (const Rehearsal::Drag& drag : _rehearsal.drags) {
    Carry(drag);
    // Compares addresses, not points, so an earlier drag with equal points is still dropped.
    if (&drag != &_rehearsal.drags.back()) Drop();
  }
}

void MousePlayer::Win() {
  PlayUpToTheLastDrop();
  Drop();
}

void MousePlayer::ClickContinue() { _display.Click(ToWindow(_rehearsal.continueButton)); }

void MousePlayer::TapOpenCell() {
  // Counted before the first click, so that earlier presses don't end the wait.
  const int taps = _game.TimesLogged(kBoardPressed);
  _game.WaitFor("a tap to reach the board", [&] {
    _display.Click(ToWindow(_rehearsal.openCell));  // again and again, while a popup is in the way
    return _game.TimesLogged(kBoardPressed) > taps;
  });
}

void MousePlayer::Carry(const Rehearsal::Drag& drag) {
  _display.Press(ToWindow(drag.from));
  for (int frame = 0; frame < kFramesToCatchUp; ++frame) {
    // Shifts the target by 0, 1, 0, 1 pixels, so that every move changes the pointer's position
    // and can be logged as a drag.
    const Vec2i tremble(frame % 2, 0);
    _game.Await(kBoxDragged, [&] { _display.MoveTo(ToWindow(drag.to) + tremble); });
  }
}

void MousePlayer::Drop() {
  _game.Await(kBoxPlaced, [this] { _display.Release(); });
}

Vec2i MousePlayer::ToWindow(Vec2 canvasPoint) const { return platform::Viewport(_windowSize).ToWindow(canvasPoint); }

}  // namespace desktop
