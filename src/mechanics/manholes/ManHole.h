#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class RectTransformAnimator;

class ManHole final : public Component {
 public:
  struct Config {
    int manholeId = 0;  ///< a lid with the same id fits
    bool isColored = false;
  };

  struct References {
    Handle<SceneObject> icon_hazard;
    Handle<RectTransformAnimator> rectTransformAnimator;  ///< loops while the hole is open
    Handle<SceneObject> dust;
  };

  struct State {
    bool IsClosed = false;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  bool IsClosed() const { return _state.IsClosed; }

  void Close();
  /// Takes a lid again, but keeps its closed look.
  void Open() { _state.IsClosed = false; }

 private:
  void OnCreate() override { Init(); }
  void Init();

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
