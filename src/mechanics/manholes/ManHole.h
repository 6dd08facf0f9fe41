#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class RectTransformAnimator;

class ManHole final : public Component {
 public:
  struct Config {
    int manholeId = 0;  ///< a lid with the same id fits
  };

  struct References {
    Handle<SceneObject> icon_hazard;
    Handle<RectTransformAnimator> rectTransformAnimator;  ///< loops while the hole is open
    Handle<SceneObject> dust;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  bool IsClosed() const { return _isClosed; }

  void Close();
  /// Takes a lid again, but keeps its closed look.
  void Open() { _isClosed = false; }

 private:
  void OnCreate() override;

  Config _config;
  References _references;
  bool _isClosed = false;
};

}  // namespace com::Vantrel
