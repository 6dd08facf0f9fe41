/*
 * Records input as it comes and plays it back in order when `Deliver` runs. A press creates a
 * gesture, moves are noted on it by `Track`, and `Drag` later turns the noted moves into one. A
 * gesture ends by its release, by `ReleaseAll`, by a new press with the same id, or by a pause if
 * it is not on the overlay. Text and backspaces go to the remembered typing target instead.
 */
#include "engine/input/InputRouter.h"

#include "engine/draw/Quad.h"
#include "engine/input/Gesture.h"
#include "engine/input/HitTest.h"
#include "engine/input/TypingListener.h"
#include "engine/system/Application.h"

namespace engine {

InputRouter::InputRouter() = default;
InputRouter::~InputRouter() = default;

void InputRouter::Press(int pointerId, Vec2 position) { _queue.push_back({Input::Kind::Press, pointerId, position}); }
void InputRouter::Move(int pointerId, Vec2 position) { _queue.push_back({Input::Kind::Move, pointerId, position}); }
void InputRouter::Release(int pointerId, Vec2 position) {
  _queue.push_back({Input::Kind::Release, pointerId, position});
}
void InputRouter::ReleaseAll() { _queue.push_back({Input::Kind::ReleaseAll}); }
void InputRouter::Type(std::string text) { _queue.push_back({.kind = Input::Kind::Type, .text = std::move(text)}); }
void InputRouter::Backspace() { _queue.push_back({Input::Kind::Backspace}); }

bool InputRouter::Deliver() {
  _delivering.swap(_queue);  // what a listener queues waits for the next frame
  bool hasWork = !_delivering.empty();
  hasWork |= DropPausedGestures();
  for (const Input& input : _delivering) {
    Apply(input);
    // A listener may have paused the application just now, so this check runs before the next
    // input can reach a gesture that the pause ends.
    DropPausedGestures();
  }
  _delivering.clear();
  // Runs after the whole batch: ten moves of a held pointer lead to one `Drag`, with the last
  // position.
  for (const auto& gesture : _gestures) gesture->Drag();
  return hasWork;
}

bool InputRouter::HasWork() const {
  return !_queue.empty() ||
         std::ranges::any_of(_gestures, [](const auto& gesture) { return IsEndedByPause(*gesture); });
}

SceneObject* InputRouter::HitTest(Vec2 position) const {
  if (!kScreenRect.Contains(position)) return nullptr;
  SceneObject* hit = TopmostHit(OverlayRoot(), position);
  return hit || Application::IsPaused() ? hit : TopmostHit(SceneRoot(), position);
}

void InputRouter::Apply(const Input& input) {
  switch (input.kind) {
    case Input::Kind::Press: return BeginGesture(input.pointerId, input.position);
    case Input::Kind::Move: return Track(input.pointerId, input.position);
    case Input::Kind::Release: return EndGesture(input.pointerId, input.position);
    case Input::Kind::ReleaseAll: return CancelGestures([](const Gesture&) { return true; });
    case Input::Kind::Type: return TellTypingTarget(&TypingListener::OnType, input.text);
    case Input::Kind::Backspace: return TellTypingTarget(&TypingListener::OnBackspace);
  }
}

void InputRouter::BeginGesture(int pointerId, Vec2 position) {
  CancelGestures([&](const Gesture& gesture) { return gesture.pointerId() == pointerId; });  // its release was lost
  SceneObject* hit = HitTest(position);
  // A press that finds no typing listener leaves the target alone, so the field keeps the
  // keyboard.
  if (SceneObject* field = Listeners<TypingListener>(hit).object()) _typingTarget = field;
  _gestures.push_back(std::make_unique<Gesture>(pointerId, position, hit));
  // Comes after the insertion, so that a sole pointer counts as primary, and before `Press`, so
  // that listeners already see the new primary position.
  Track(pointerId, position);
  _gestures.back()->Press();
}

void InputRouter::Track(int pointerId, Vec2 position) {
  // With 3 and then 5 held, moves of 5 change nothing here. Once 3 is released, 5 is at the front
  // and takes over with its next input.
  if (_gestures.empty() || _gestures.front()->pointerId() == pointerId) _primaryPosition = position;
  const auto held = std::ranges::find(_gestures, pointerId, &Gesture::pointerId);
  if (held != _gestures.end()) (*held)->MoveTo(position);
}

void InputRouter::EndGesture(int pointerId, Vec2 position) {
  Track(pointerId, position);
  const auto held = std::ranges::find(_gestures, pointerId, &Gesture::pointerId);
  // A gesture that was cancelled earlier is gone by now, so its late release ends here.
  if (held == _gestures.end()) return;
  (*held)->Drag();
  (*held)->Release(HitTest(position));
  _gestures.erase(held);
}

bool InputRouter::DropPausedGestures() {
  const std::size_t count = _gestures.size();
  CancelGestures(&InputRouter::IsEndedByPause);
  return _gestures.size() != count;
}

bool InputRouter::IsEndedByPause(const Gesture& gesture) { return Application::IsPaused() && !gesture.IsOnOverlay(); }

void InputRouter::CancelGestures(const std::function<bool(const Gesture&)>& isCancelled) {
  for (auto& gesture : _gestures) {
    if (!isCancelled(*gesture)) continue;
    gesture->Release(nullptr);
    gesture.reset();
  }
  // The loop only empties slots, since erasing inside it would invalidate the iteration.
  std::erase(_gestures, nullptr);
}

template <class Method, class... Args>
void InputRouter::TellTypingTarget(Method method, const Args&... args) const {
  // Input that arrives during a pause is dropped, not kept for later.
  if (!Application::IsPaused()) Listeners<TypingListener>(_typingTarget.get()).Tell(method, args...);
}

}  // namespace engine
