#pragma once

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/draw/Font.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Audio.h"
#include "engine/system/Calendar.h"
#include "engine/system/Log.h"

namespace engine {

/// Lets a tool run the engine with nothing around it: no window, no sound, a clock that stands still, and a store of
/// its own, so that the player's save is never touched.
class DryHost final : LogSink, Calendar, FeedbackDevice, Font {
 public:
  explicit DryHost(LocalTime now = {}) : _now(now) {}

  Host With(const SpriteLibrary& sprites, AppInfo info = {}) {
    return {_store, *this, *this, *this, *this, sprites, std::move(info)};
  }

  const std::vector<std::string>& loggedErrors() const { return _errors; }

 private:
  void Write(LogLevel level, std::string_view line) override {
    if (level == LogLevel::Error) _errors.emplace_back(line);
  }
  LocalTime Now() const override { return _now; }
  void Play(const Sound&, float, const void*) override {}
  void Stop(const void*) override {}
  void Rumble() override {}
  float Advance(char32_t, char32_t) const override { return 1; }
  float CapHeight() const override { return 1; }

  LocalTime _now;
  KeyValueStore _store;
  std::vector<std::string> _errors;
};

}  // namespace engine
