#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class RectTransformAnimator;

/// Keeps input from a canvas group while an animator runs a phase.
class CanvasInteractivityOnRectTransformAnimator final : public Component {
 public:
  struct References {
    Handle<RectTransformAnimator> rectTransformAnimator;
    Handle<engine::CanvasGroup> canvasGroup;
  };

  References& references() { return _references; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetInteractive(bool interactive) const;

  References _references;
};

}  // namespace com::Vantrel
