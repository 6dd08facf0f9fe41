/*
 * Moves a lid with the pointer and hands the drop to the drag manager, which decides whether it
 * fits. On success the manager calls PlayPlacementAnimation, which fixes the lid for good, and the
 * end of that animation brings up the green lid and the feedback. The tutorial hand appears at the
 * start and is hidden again through the manager's onLidPlaced event, which also stores the
 * completed tutorial.
 */
#include "mechanics/manholes/ManHoleLid.h"

#include "core/FeedbackPlayer.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/store/KeyValueStore.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "powerups/tutorial/FTUEHandMessages.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {
namespace {

constexpr std::string_view kNonColoredTutorialKey = "is_tutorial_played_for_non_colored_manhole";
constexpr std::string_view kColoredTutorialKey = "is_tutorial_played_for_colored_manhole";

bool AreBothTutorialsPlayed() {
  return engine::Store().GetInt(kNonColoredTutorialKey) == 1 && engine::Store().GetInt(kColoredTutorialKey) == 1;
}

}  // namespace

void ManHoleLid::PlayPlacementAnimation() {
  // From here on the drag handlers ignore the lid, so it cannot be pulled out of its hole.
  _currentState = LidState::Fitted;
  object().SetSiblingIndex(0);  // a loose lid under a fitted one could not be reached
  if (_references.rectTransformAnimator) _references.rectTransformAnimator->PlayInAnimation(true);
}

void ManHoleLid::ShowTutorial(Vec3 position) { Bus().Publish(FTUEHandFxMoveShowMessage(position)); }

void ManHoleLid::OnBeginDrag(const engine::Pointer&) {
  if (IsFitted()) return;
  // ResetPosition returns the lid to this point.
  _originalPosition = transform().anchoredPosition();
  // The dragged lid lets the pointer through until OnEndDrag turns blocking on again.
  _references.canvasGroup->blocksPointer = false;
  object().SetAsLastSibling();
}

void ManHoleLid::OnDrag(const engine::Pointer& pointer) {
  if (IsFitted()) return;
  // The pointer's delta is divided by the canvas scale to get canvas units: 30 at a scale of 2
  // moves the lid by 15.
  const Vec2 position = transform().anchoredPosition() + pointer.delta / _references.canvas->scaleFactor();
  transform().SetAnchoredPosition(KeptWithinParent(position));
}

void ManHoleLid::OnEndDrag(const engine::Pointer& pointer) {
  _references.canvasGroup->blocksPointer = true;
  if (!IsFitted()) _references.DragManager->TryPlaceLid(*this, pointer);
}

void ManHoleLid::OnEnable() {
  if (const auto& animator = _references.rectTransformAnimator) {
    animator->events().OnInComplete.Subscribe(*this, &ManHoleLid::OnManholePlaced);
  }
  _references.DragManager->events().onLidPlaced.Subscribe(*this, &ManHoleLid::FinishedFtue);
}

void ManHoleLid::OnStart() {
  // The hand keeps appearing until both kinds are recorded, even if this lid's own kind is already
  // done.
  if (_references.targetPosition && !AreBothTutorialsPlayed()) ShowTutorial(_references.targetPosition->position());
}

void ManHoleLid::OnDisable() {
  if (const auto& animator = _references.rectTransformAnimator) animator->events().OnInComplete.Unsubscribe(*this);
  if (_references.DragManager) _references.DragManager->events().onLidPlaced.Unsubscribe(*this);
}

void ManHoleLid::Init() { _references.canvas = object().FindAbove<engine::Canvas>(); }

// Keeps the whole lid inside, taking its position as its centre: in a parent from -100 to 100, a
// lid 40 wide can move from -80 to 80. The lid must not be larger than the parent, or the limits
// would cross.
Vec2 ManHoleLid::KeptWithinParent(Vec2 position) const {
  const engine::Rect& area = transform().parent()->rect();
  const Vec2 halfSize = transform().sizeDelta() / 2.0f;
  return glm::clamp(position, area.min + halfSize, area.max - halfSize);
}

// Runs from the animator's OnInComplete, so a lid without an animator does not get here.
void ManHoleLid::OnManholePlaced() {
  _references.manhole_lid_green->SetActive(true);
  PlayFeedback(FeedbackType::ManHolePlaced);
}

// The event belongs to the manager, so every enabled lid subscribed to it reacts to any lid's
// placement and records its own type.
void ManHoleLid::FinishedFtue() {
  Bus().Publish(FTUEHandFxMoveHideMessage());
  SetFtueCompleted(_config.lidType);
}

// None and Single store nothing.
void ManHoleLid::SetFtueCompleted(LidType lidType) {
  if (lidType == LidType::NonColored) engine::Store().SetInt(kNonColoredTutorialKey, 1);
  if (lidType == LidType::Colored) engine::Store().SetInt(kColoredTutorialKey, 1);
}

}  // namespace com::Vantrel
