// The free functions through which game code reaches the running game.

#include <cstdio>

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Calendar.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace engine {

// Asks `CurrentOrNull`, where the other functions here ask `Current`, so that a line can be logged
// while no game runs.
void WriteLog(LogLevel level, std::string_view line) {
  if (Runtime* runtime = Runtime::CurrentOrNull()) {
    runtime->host().log.Write(level, line);
  } else if (level == LogLevel::Error) {
    fmt::print(stderr, "{}\n", line);
  }
}

namespace {

// Goes between the clock functions and the runtime so that each such read is noted before the time
// is given.
Runtime& ClockReader() {
  Runtime& runtime = Runtime::Current();
  runtime.NoteClockRead();
  return runtime;
}

}  // namespace

double Time::Now() { return ClockReader().now(); }
float Time::Delta() { return ClockReader().delta(); }
float Time::RealDelta() { return ClockReader().realDelta(); }
// Takes the same value as `Now` but goes round `ClockReader`, so the read leaves no note.
double Time::NowForTheRecord() { return Runtime::Current().now(); }
LocalTime LocalNow() { return Runtime::Current().host().calendar.Now(); }

RandomSource& Random() { return Runtime::Current().random(); }
// Like the log, the calendar and the app info, the store comes from the host; the scene and the
// generator are the runtime's own.
KeyValueStore& Store() { return Runtime::Current().host().store; }
SceneObject& SceneRoot() { return Runtime::Current().scene().root(); }
SceneObject& OverlayRoot() { return Runtime::Current().scene().overlay(); }

const AppInfo& Application::Info() { return Runtime::Current().host().info; }
void Application::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().SetTargetFrameRate(framesPerSecond); }
// Reasons add up: ending `Video` while `Background` still holds leaves the application paused.
void Application::SetPaused(PauseReason reason, bool paused) { Runtime::Current().SetPaused(reason, paused); }
bool Application::IsPaused() { return Runtime::Current().IsPaused(); }

}  // namespace engine
