/*
 * Runs the looping hand from two sources: a bus message that names only a target, and a routine on
 * the first level that plans a full gesture with cargo. Both end in Loop, which starts the
 * movement and the posing together. Hide undoes all of it, including a show that waits and the
 * routine itself. The start of a drag by the player hides the hand and is remembered.
 */
#include "powerups/tutorial/FTUEHandFxMove.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "level/GamePlayManager.h"
#include "level/LevelPosition.h"
#include "powerups/tutorial/DragGestureView.h"
#include "puzzle/BlockGridController.h"
#include "ui/board/effects/TransformMover.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {
namespace {

constexpr float kShowDelay = 0.5f;
// The one number names the piece in the tray, its solution group and its entry in the level's
// initial options.
constexpr int kLessonPiece = 0;

}  // namespace

// Stays false during the delay before a requested show, since alpha rises only when the delay
// ends.
bool FTUEHandFxMove::IsShowing() const { return _references.canvasGroup->alpha > 0; }

void FTUEHandFxMove::MoveHandForcefully(Vec3 target) {
  // A newer request replaces one that still waits, so two within half a second lead to a single
  // show at the later target.
  _state.pendingShow.Kill();
  _state.pendingShow = engine::Tweens::DelayedCall(*this, kShowDelay, [this, target] {
    _references.canvasGroup->alpha = 1;
    MoveHand(target);
  });
}

// This gesture has no cargo, so the view switches the cargo holder off.
void FTUEHandFxMove::MoveHand(Vec3 target) { Loop({_references.refrenceTransformStartPosition->position(), target}); }

void FTUEHandFxMove::HandleMessage(const FTUEHandFxMoveHideMessage& message) {
  engine::Log("{}", message.ToString());
  Hide();
}

void FTUEHandFxMove::HandleMessage(const OnDragStartMessage&) {
  // Kept across disabling and enabling, so the lesson does not start again once the player has
  // dragged.
  _state.hasPlayerDragged = true;
  Hide();
}

void FTUEHandFxMove::OnCreate() {
  engine::Tweens::AllKilled().Subscribe(*this, [this] { _references.canvasGroup->alpha = 0; });
}

void FTUEHandFxMove::OnEnable() {
  // Must come before the lesson starts, because Hide stops the lesson's routine.
  Hide();
  Bus().RegisterHandler<FTUEHandFxMoveShowMessage>(*this);
  Bus().RegisterHandler<FTUEHandFxMoveHideMessage>(*this);
  Bus().RegisterHandler<OnDragStartMessage>(*this);
  const bool isFirstLevel = LevelPosition::Saved().level == 0;
  if (isFirstLevel && !_state.hasPlayerDragged) _state.firstLevelLesson = StartRoutine(TeachFirstLevel());
}

void FTUEHandFxMove::OnDisable() {
  Bus().UnregisterHandler<FTUEHandFxMoveShowMessage>(*this);
  Bus().UnregisterHandler<FTUEHandFxMoveHideMessage>(*this);
  Bus().UnregisterHandler<OnDragStartMessage>(*this);
}

engine::Routine FTUEHandFxMove::TeachFirstLevel() {
  // The tray is checked again after the pause, so the hand appears only if the piece was there at
  // both ends of it.
  do {
    while (!IsLessonPieceInTray()) co_await engine::NextFrame();  // the tray is filled when the board arrives
    co_await engine::Wait(kShowDelay);
  } while (!IsLessonPieceInTray());  // a retry during the delay empties it again

  const BlocksGridData& level = *GamePlayManager::Instance()->config().levels.at(0);
  const auto gesture = PlanDragToBoard(level, *_references.blockGridController, kLessonPiece);
  if (!gesture) co_return;
  _references.canvasGroup->alpha = 1;
  Loop(*gesture);

  while (IsLessonPieceInTray()) co_await engine::NextFrame();  // a hint takes it out without any drag
  Hide();
}

bool FTUEHandFxMove::IsLessonPieceInTray() const {
  // The search is by piece number, so the piece's place in the tray does not matter.
  const auto& pieces = _references.blockGridController->references().blocksGridPlaceableDeck->state().currentPlaceables;
  return std::ranges::find(pieces, kLessonPiece) != pieces.end();
}

void FTUEHandFxMove::Loop(const DragGesture& gesture) {
  // Ends an earlier loop first, so that two movements do not pull at the same transform.
  engine::Tweens::Kill(*_references.transformToMove);
  _references.handMover->LoopMovement(_references.transformToMove, {gesture.start, gesture.target}, 0, engine::kForever,
                                      0);
  _references.gestureView->Begin(gesture);
}

void FTUEHandFxMove::Hide() {
  _state.pendingShow.Kill();
  _state.firstLevelLesson.Stop();
  engine::Tweens::Kill(*_references.transformToMove);
  // Without this the view would go on posing a hand that no longer moves.
  _references.gestureView->End();
  SetPresent(*_references.canvasGroup, false);
}

}  // namespace com::Vantrel
