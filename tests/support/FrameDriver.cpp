/*
 * Drives the running game one frame of 1/60 second at a time; the pointer helpers send their event
 * and then step. All paths meet in Step, which wraps each frame in the callbacks an observer has
 * set and either steps the runtime or rests it. The callbacks and the rest state are file-wide, so
 * they act on whoever steps frames.
 */
#include "support/FrameDriver.h"

#include <cmath>
#include <optional>

#include "engine/Runtime.h"
#include "engine/draw/DrawList.h"
#include "engine/input/InputRouter.h"
#include "support/FrameObserver.h"

namespace support {
namespace {

std::function<void()> beforeEachFrame;
std::function<void()> afterEachFrame;

struct Rest {
  bool isResting = false;
  int restedFrames = 0;
  engine::DrawList picture;
};
std::optional<Rest> rest;

void StepOrRest(engine::Runtime& runtime) {
  // Something due within this frame ends the rest, so the next idle frame counts as a first one
  // again and is stepped, not skipped.
  if (!rest || runtime.NextDue() <= runtime.now() + kFrameSeconds) {
    if (rest) rest->isResting = false;
    return runtime.Step(kFrameSeconds);
  }
  if (std::exchange(rest->isResting, true)) {
    runtime.Rest(kFrameSeconds);
    ++rest->restedFrames;
    return;
  }
  runtime.Draw(rest->picture);
  runtime.StepBeforeRest(kFrameSeconds, rest->picture);
}

engine::InputRouter& Input() { return engine::Runtime::Current().input(); }

// Rounds, since a quotient just under 15 for 0.25 seconds would be cut to 14 frames.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

}  // namespace

FrameObserver::FrameObserver(std::function<void()> afterFrame, std::function<void()> beforeFrame) {
  afterEachFrame = std::move(afterFrame);
  beforeEachFrame = std::move(beforeFrame);
}

FrameObserver::~FrameObserver() { beforeEachFrame = afterEachFrame = nullptr; }

Resting::Resting() { rest.emplace(); }
Resting::~Resting() { rest.reset(); }
int Resting::restedFrames() { return rest ? rest->restedFrames : 0; }

void Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeEachFrame) beforeEachFrame();
    StepOrRest(engine::Runtime::Current());
    if (afterEachFrame) afterEachFrame();
  }
}

void StepSeconds(float seconds) { Step(FramesIn(seconds)); }

// Tests before each step, so a condition that already holds costs no frame. It is evaluated once
// more for the result and must bear repeating.
bool StepUntil(const std::function<bool()>& condition, float limitSeconds) {
  for (int frames = FramesIn(limitSeconds); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void Press(engine::Vec2 position, int pointerId) {
  Input().Press(pointerId, position);
  Step();
}

void MoveTo(engine::Vec2 position, int pointerId) {
  Input().Move(pointerId, position);
  Step();
}

void Release(engine::Vec2 position, int pointerId) {
  Input().Release(pointerId, position);
  Step();
}

void Click(engine::Vec2 position) {
  Press(position);
  Release(position);
}

void Drag(engine::Vec2 from, engine::Vec2 to) {
  Press(from);
  for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) MoveTo(glm::mix(from, to, t));
  Release(to);
}

}  // namespace support
