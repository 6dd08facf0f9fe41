#pragma once

#include <vector>

#include "core/Engine.h"

namespace com::Vantrel {

class LoadingBar;

class ISubLevelProgressionBar {
 public:
  struct Data {
    int currentSubLevel = 0;  ///< counted from 0
    int totalSubLevels = 0;
  };

  virtual void SetData(Data data) = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

 protected:
  ~ISubLevelProgressionBar() = default;
};

/// The marker of one sub-level.
struct SubLevelIndicator {
  Handle<SceneObject> pinIcon;
  Handle<SceneObject> completeIcon;     ///< carries `AnimationStates`
  Handle<SceneObject> currentLevelPin;  ///< carries a `RectTransformAnimator`

  void SetFinished(bool finished) const;
};

/// Shows how far the player is within a main level: a star on each finished sub-level and a pin on the current one.
class SubLevelProgressionBar final : public Component, public ISubLevelProgressionBar {
 public:
  static constexpr const char* kOpenTrigger = "Open";
  static constexpr const char* kCompleteFlag = "CompleteAnimation";

  struct References {
    std::vector<SubLevelIndicator> indicators;
    Handle<LoadingBar> loadingBar;
    Handle<SceneObject> fakeFillAtstart;  ///< a stub of fill, so that the bar never looks empty
    Handle<engine::RectMask> mask;
    Handle<SceneObject> commonStarAnim;
    Handle<engine::AnimationStates> animator;
  };

  References& references() { return _references; }
  const Data& data() const { return _data; }

  /// Fills the bar up to the current sub-level, and marks those before it as finished.
  void SetData(Data data) override;
  /// Drops the pin on the current sub-level.
  void SetCurrentSubLevel(Data data);
  void PlayStarAnim(Data data);
  void HideStarAnim() { _references.commonStarAnim->SetActive(false); }
  void PlayOpenAnim();
  void ResetProgressionBar();

  void Activate() override { object().SetActive(true); }
  void Deactivate() override { object().SetActive(false); }

 private:
  void OnCreate() override { ResetIndicators(); }

  void ResetIndicators();

  References _references;
  Data _data;
};

}  // namespace com::Vantrel
