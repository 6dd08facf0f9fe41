#include "ui/visuals/FlipbookController.h"

#include "engine/canvas/Image.h"
#include "engine/system/Time.h"

namespace com::Vantrel {

void FlipbookController::OnStart() {
  WriteSheetLayout();
  ShowTime(0);
  if (_config.playOnStart) Play();
}

void FlipbookController::OnUpdate() {
  if (!_isPlaying) return;
  const double time = engine::Time::Now() - _startTime;
  const double duration = animationDuration();
  ShowTime(_config.loop ? std::fmod(time, duration) : std::min(time, duration));
  if (!_config.loop && time >= duration) Pause();
}

void FlipbookController::Play() {
  if (!std::exchange(_isPlaying, true)) _startTime = engine::Time::Now() - _pausedTime;
}

void FlipbookController::Pause() {
  if (std::exchange(_isPlaying, false)) _pausedTime = engine::Time::Now() - _startTime;
}

void FlipbookController::Stop() {
  _isPlaying = false;
  _pausedTime = 0;
  ShowTime(0);
}

void FlipbookController::Restart() {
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
