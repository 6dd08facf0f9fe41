#pragma once

#include <string>

#include "core/Engine.h"

namespace com::Vantrel {

class TimerDisplay final : public Component {
 public:
  struct Config {
    /// "hh", "mm" and "ss" stand for the time's components, and a backslash keeps the next character as it is.
    std::string format = {};
    float initialTimeSeconds = 0;
    /// Without a format: shows the hours once there are any.
    bool showHours = false;
  };

  struct References {
    Handle<engine::Text> timerText;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void SetTime(float seconds);
  /// Refreshes the text.
  void Init();

 private:
  void OnCreate() override { SetTime(_config.initialTimeSeconds); }

  Config _config;
  References _references;
  float _currentTimeSeconds = 0;
};

}  // namespace com::Vantrel
