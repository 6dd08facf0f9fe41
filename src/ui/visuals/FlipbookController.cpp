/*
 * Drives the flipbook material by writing the playback time into it, then sleeping until the next
 * picture is due. While playing, the position is held as a start time on the engine's clock; while
 * paused, as the time already played. `Play` and `Pause` turn one into the other.
 */
#include "ui/visuals/FlipbookController.h"

#include "engine/canvas/Image.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

void FlipbookController::OnEnable() {
  // Playback requested or left on while the component was disabled gets its routine here. The
  // start time is untouched, so time spent disabled counts as played.
  if (_isPlaying) _playing = StartRoutine(PlayPictures());
}

void FlipbookController::OnStart() {
  WriteSheetLayout();
  ShowTime(0);
  if (_config.playOnStart) Play();
}

engine::Routine FlipbookController::PlayPictures() {
  for (;;) {
    const double time = engine::Time::Now() - _startTime;
    const double duration = animationDuration();
    // With a duration of 1 s, a time of 1.25 s shows 0.25 when looping and 1 when not.
    ShowTime(_config.loop ? std::fmod(time, duration) : std::min(time, duration));
    if (!_config.loop && time >= duration) break;
    co_await engine::Wait(static_cast<float>(SecondsToNextPicture(time)));
  }
  // Leaves the paused time at or past the duration, so a later `Play` shows the end again and
  // finishes at once.
  Pause();
}

// The pictures change at whole multiples of one over the speed, and a loop begins again at its duration.
double FlipbookController::SecondsToNextPicture(double time) const {
  const double duration = animationDuration();
  const double inLoop = _config.loop ? std::fmod(time, duration) : time;
  // At speed 30 and 0.05 s, floor(1.5) + 1 is 2, so the next change is at 2/30 s, about 0.017 s
  // away.
  const double nextPicture = (std::floor(inLoop * _config.speed) + 1) / _config.speed;
  // The duration can come before the next whole picture when the frame count is not whole.
  return std::min(nextPicture, duration) - inLoop;
}

void FlipbookController::Play() {
  if (std::exchange(_isPlaying, true)) return;
  _startTime = engine::Time::Now() - _pausedTime;
  if (IsRunning()) _playing = StartRoutine(PlayPictures());
}

void FlipbookController::Pause() {
  if (!std::exchange(_isPlaying, false)) return;
  _pausedTime = engine::Time::Now() - _startTime;
  _playing.Stop();
}

void FlipbookController::Stop() {
  _playing.Stop();
  _isPlaying = false;
  _pausedTime = 0;
  ShowTime(0);
}

void FlipbookController::Restart() {
  // Clears the playing flag and the paused time; without this, `Play` would return early or resume
  // midway.
  Stop();
  Play();
}

void FlipbookController::SetShaderProperties(float width, float height, float speed, float maxFrames, Vec2 direction) {
  _config = {_config.playOnStart, _config.loop, width, height, speed, maxFrames, direction};
  WriteSheetLayout();
}

engine::Material& FlipbookController::material() const { return object().Get<engine::Image>().material; }

void FlipbookController::WriteSheetLayout() const {
  engine::Material& sheet = material();
  sheet.floats["_Width"] = _config.width;
  sheet.floats["_Height"] = _config.height;
  sheet.floats["_Speed"] = _config.speed;
  sheet.floats["_MaxFrames"] = _config.maxFrames;
  sheet.vectors["_Direction"] = {_config.direction, 0, 0};
}

void FlipbookController::ShowTime(double seconds) const {
  material().floats["_FlipbookTime"] = static_cast<float>(seconds);
}

}  // namespace com::Vantrel
