#pragma once

#include <functional>

namespace com::Vantrel {

/// The video that every local ad service plays: a countdown, during which the application is paused.
class PlaceholderVideo final {
 public:
  static constexpr float kSeconds = 3;

  /// `onEnd` is called when the video has left the screen and the game runs again.
  void Play(std::function<void(bool wasWatched)> onEnd);
  /// Leaves early. Too late once the countdown is over.
  void Close();
  void Advance(float realSeconds);

  bool IsShowing() const { return _phase != Phase::Idle; }
  float secondsLeft() const { return _secondsLeft; }
  /// How far it has come onto the screen, from 0 to 1.
  float presence() const { return _presence; }

 private:
  enum class Phase { Idle, Playing, Leaving };

  void CountDown(float realSeconds);
  void Leave(float realSeconds);

  Phase _phase = Phase::Idle;
  float _secondsLeft = 0;
  float _presence = 0;
  std::function<void(bool)> _onEnd;
};

}  // namespace com::Vantrel
