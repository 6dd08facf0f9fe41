#pragma once

#include "core/Engine.h"
#include "engine/input/Pointer.h"

namespace com::Vantrel {

class ManHoleLidDragManager;
class RectTransformAnimator;

BOOST_DEFINE_ENUM_CLASS(LidType, None, Single, NonColored, Colored)

enum class LidState { None, Non_Fitted, Fitted };

/// A lid that the player drags about within its parent's rectangle until it sits in a hole.
class ManHoleLid final : public Component, public engine::DragListener {
 public:
  struct Config {
    int manholeId = 0;
    LidType lidType = LidType::None;  ///< which tutorial placing it completes
  };

  struct References {
    Handle<engine::Canvas> canvas;  ///< the nearest one above, until another is set
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<ManHoleLidDragManager> DragManager;
    Handle<RectTransformAnimator> rectTransformAnimator;  ///< played in when the lid is placed
    Handle<SceneObject> manhole_lid_green;
    Handle<Transform> targetPosition;  ///< where the tutorial hand points, if anywhere
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  LidState currentState() const { return _currentState; }

  void SetReferences(Handle<engine::Canvas> canvas) { _references.canvas = canvas; }
  void PlayPlacementAnimation();
  /// Back to where the last drag began.
  void ResetPosition() { transform().SetAnchoredPosition(_originalPosition); }
  static void ShowTutorial(Vec3 position);

  void OnBeginDrag(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override;
  void OnEndDrag(const engine::Pointer& pointer) override;

 private:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void Init();
  bool IsFitted() const { return _currentState == LidState::Fitted; }
  Vec2 KeptWithinParent(Vec2 position) const;
  void OnManholePlaced();
  void FinishedFtue();
  static void SetFtueCompleted(LidType lidType);

  Config _config;
  References _references;
  LidState _currentState = LidState::None;
  Vec2 _originalPosition{0};
};

}  // namespace com::Vantrel
