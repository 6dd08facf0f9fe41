#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "engine/tween/Tween.h"
#include "powerups/tutorial/DragGesture.h"
#include "powerups/tutorial/FTUEHandMessages.h"
#include "puzzle/input/DragMessages.h"

namespace com::Vantrel {

class DragGestureView;
class TransformMover;

/// The hand that acts out a drag over and over: when a message asks for it, and by itself on the very first level,
/// from the board's arrival until the player first takes a box.
class FTUEHandFxMove final : public Component,
                             public IMessageHandler<FTUEHandFxMoveShowMessage>,
                             public IMessageHandler<FTUEHandFxMoveHideMessage>,
                             public IMessageHandler<OnDragStartMessage> {
 public:
  struct References {
    Handle<TransformMover> handMover;
    Handle<Transform> transformToMove;
    Handle<Transform> refrenceTransformStartPosition;
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<DragGestureView> gestureView;
    Handle<BlockGridController> blockGridController;
  };

  References& references() { return _references; }
  bool IsShowing() const;

  /// Shows the hand after a short wait, and moves it.
  void MoveHandForcefully(Vec3 target);
  void MoveHand(Vec3 target);

  void HandleMessage(const FTUEHandFxMoveShowMessage& message) override { MoveHandForcefully(message.targetPosition); }
  void HandleMessage(const FTUEHandFxMoveHideMessage& message) override;
  void HandleMessage(const OnDragStartMessage& message) override;

 private:
  struct State {
    engine::Tween pendingShow;
    engine::RoutineHandle firstLevelLesson;
    bool hasPlayerDragged = false;
  };

  /// The end of a fly-out kills every tween, and would leave the hand frozen where it was.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine TeachFirstLevel();
  bool IsLessonPieceInTray() const;
  void Loop(const DragGesture& gesture);
  /// Also drops a show that is still waiting.
  void Hide();

  References _references;
  State _state;
};

}  // namespace com::Vantrel
