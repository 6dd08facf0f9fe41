#pragma once

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/draw/Font.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Audio.h"
#include "engine/system/Calendar.h"
#include "engine/system/Log.h"

// What a test hands the engine in place of the platform.
namespace support {

class MemoryStore final : public engine::KeyValueStore {
 public:
  explicit MemoryStore(const Values& values = {}) : KeyValueStore(values), saved(values) {}

  Values saved;  ///< what a kill would leave
  int writeCount = 0;
  /// While not empty, writes fail for that reason.
  std::string failure;

 private:
  std::string Write(const Values& values) override {
    if (!failure.empty()) return failure;
    saved = values;
    ++writeCount;
    return {};
  }
};

struct MemoryLog final : engine::LogSink {
  std::vector<std::string> lines;
  std::vector<std::string> errors;

  void Write(engine::LogLevel level, std::string_view line) override {
    lines.emplace_back(line);
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  }

  /// How many lines contain the text.
  int Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; }));
  }
};

struct FixedCalendar final : engine::Calendar {
  engine::LocalTime time = std::chrono::local_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(9);

  engine::LocalTime Now() const override { return time; }
};

struct RecordedFeedback final : engine::FeedbackDevice {
  std::vector<std::string> sounds;  ///< by name, in the order played
  float lastVolume = 0;
  int stops = 0;
  int rumbles = 0;

  void Play(const engine::Sound& sound, float volume, const void*) override {
    sounds.push_back(sound.name);
    lastVolume = volume;
  }
  void Stop(const void*) override { ++stops; }
  void Rumble() override { ++rumbles; }
};

/// Every character is half as wide as the font's size.
struct EvenFont final : engine::Font {
  float Advance(char32_t, char32_t) const override { return 0.5f; }
  float CapHeight() const override { return 0.7f; }
};

struct TestHost {
  MemoryStore store;
  MemoryLog log;
  FixedCalendar calendar;
  RecordedFeedback feedback;

  engine::Host For(const engine::Font& font, const engine::SpriteLibrary& sprites, std::uint64_t seed = 1) {
    return {store, log, calendar, feedback, font, sprites, {"1.0.0", "test-build", "test-device"}, seed};
  }
};

}  // namespace support
