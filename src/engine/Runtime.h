#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/system/Application.h"
#include "engine/system/Random.h"

namespace engine {

class Calendar;
class DrawList;
class FeedbackDevice;
class Font;
class InputRouter;
class KeyValueStore;
class LogSink;
class Scene;
class SpriteLibrary;
class TriggerWorld;
class TweenPlayer;

/// Everything a game is handed from outside. It must outlive the runtime.
struct Host {
  KeyValueStore& store;
  LogSink& log;
  Calendar& calendar;
  FeedbackDevice& feedback;
  const Font& font;
  const SpriteLibrary& sprites;
  AppInfo info;
  std::uint64_t seed = 0;
};

/// One run of a game, from an empty scene to its destruction. There is one at a time, and the engine's free functions
/// act on it.
class Runtime final {
 public:
  explicit Runtime(Host host);
  /// Destroys the scene. Without a `Quit` before it, this is a run that was cut off: the engine flushes nothing.
  ~Runtime();

  /// Throws when no game is running.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  /// Runs one frame, all but its picture.
  void Step(float seconds);
  /// When the game next changes by itself, on its clock: `now()` when the next frame must be stepped, and
  /// `Time::kNever` when only input can change it. A frame that did anything is followed by one more, and so is one
  /// that moved the triggers.
  double NextDue() const;
  /// Lets time pass without a frame while nothing is due: the clock moves on by the seconds, but never past
  /// `NextDue()`, which the next `Step` then reaches. While paused the clock stands still.
  void Rest(double seconds);
  /// Where the game is about to rest: steps one more frame, which must change nothing, and draws it into `picture`,
  /// which holds the last frame's. A change is counted as a contained failure and logged, because then something
  /// moves without saying so (`Component::IsMoving`). Gives whether the picture changed.
  bool StepBeforeRest(float seconds, DrawList& picture);
  /// The picture of the scene as it stands.
  void Draw(DrawList& list) const;
  /// Tells the components in their quit order, then flushes the store.
  void Quit();

  void SetPaused(PauseReason reason, bool paused);
  bool IsPaused() const { return _pauseReasons != 0; }

  const Host& host() const { return _host; }
  Scene& scene() { return *_scene; }
  TweenPlayer& tweens() { return *_tweens; }
  TriggerWorld& triggers() { return *_triggers; }
  InputRouter& input() { return *_input; }
  RandomSource& random() { return _random; }

  double now() const { return _now; }
  float delta() const { return _delta; }
  float realDelta() const { return _realDelta; }
  int targetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  /// How many exceptions out of game code were contained.
  int failureCount() const { return _failureCount; }
  void CountFailure() { ++_failureCount; }

  /// Game code's reads of the clock (`Time::Now` and the rest) are noted, so that the scene can tell an update that
  /// counts time. Taking the note clears it.
  void NoteClockRead() { _isClockRead = true; }
  bool TakeClockRead() { return std::exchange(_isClockRead, false); }

 private:
  Host _host;
  RandomSource _random;
  double _now = 0;
  float _delta = 0;
  float _realDelta = 0;
  int _targetFrameRate = 30;
  int _failureCount = 0;
  unsigned _pauseReasons = 0;
  bool _hasQuit = false;
  bool _wasBusy = true;
  bool _isClockRead = false;
  std::unique_ptr<TweenPlayer> _tweens;
  std::unique_ptr<TriggerWorld> _triggers;
  std::unique_ptr<InputRouter> _input;
  std::unique_ptr<Scene> _scene;
};

}  // namespace engine
