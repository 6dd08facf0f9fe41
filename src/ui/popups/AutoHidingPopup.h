#pragma once

#include "ui/popups/AnimatedPopupBase.h"

namespace com::Vantrel {

/// Base of a popup that leaves by itself.
class AutoHidingPopup : public AnimatedPopupBase {
 public:
  struct Config {
    /// Seconds, counted from the beginning of the in-animation, which is never cut short.
    float autoHideTime = 0;
    BOOST_DESCRIBE_CLASS(Config, (), (autoHideTime), (), ())
  };

  Config& config() { return _config; }

  void Show(PopupDataRef data) final;

 private:
  struct State {
    double openTimeStamp = 0;
  };

  engine::Routine HideInTime(float seconds);

  Config _config;
  State _state;
};

}  // namespace com::Vantrel
