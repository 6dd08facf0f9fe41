#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Math.h"

namespace engine {

class Gesture;

/// Queues the platform's input and hands it to the scene's listeners in the frame's input step.
class InputRouter final {
 public:
  InputRouter();
  ~InputRouter();

  void Press(int pointerId, Vec2 position);
  /// Also for a pointer that is not held.
  void Move(int pointerId, Vec2 position);
  void Release(int pointerId, Vec2 position);
  /// Lets go of every held pointer where it is, without a click.
  void ReleaseAll();

  /// These go to the text field that was pressed last.
  void Type(std::string text);
  void Backspace();

  /// Hit-tests each press as it is delivered, and makes at most one move per pointer. The overlay is tried first,
  /// and while the application is paused it alone can be hit. Gives whether there was anything to do.
  bool Deliver();
  /// Whether the next `Deliver` has anything to do: input that waits, or a gesture that the pause ends.
  bool HasWork() const;

  /// The object that a press at this point would land on, or null.
  SceneObject* HitTest(Vec2 position) const;

  /// Of the pointer that has been held longest, or else of the last one that was heard of.
  Vec2 primaryPosition() const { return _primaryPosition; }

 private:
  struct Input {
    enum class Kind { Press, Move, Release, ReleaseAll, Type, Backspace };

    Kind kind;
    int pointerId = 0;
    Vec2 position{0};
    std::string text = {};
  };

  void Apply(const Input& input);
  void BeginGesture(int pointerId, Vec2 position);
  void EndGesture(int pointerId, Vec2 position);
  void Track(int pointerId, Vec2 position);
  bool DropPausedGestures();
  static bool IsEndedByPause(const Gesture& gesture);
  void CancelGestures(const std::function<bool(const Gesture&)>& isCancelled);
  template <class Method, class... Args>
  void TellTypingTarget(Method method, const Args&... args) const;

  std::vector<Input> _queue;
  std::vector<Input> _delivering;
  std::vector<std::unique_ptr<Gesture>> _gestures;  // oldest first
  Handle<SceneObject> _typingTarget;
  Vec2 _primaryPosition{0};
};

}  // namespace engine
