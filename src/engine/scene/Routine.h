#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

/// A coroutine that a component runs across frames with `StartRoutine`. It waits with `co_await NextFrame()` and
/// `co_await Wait(seconds)`. Write it as a member function that takes its parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    float waitSeconds = 0;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  /// Runs up to the next wait.
  void Step() { _coroutine.resume(); }
  bool done() const { return _coroutine.done(); }
  float waitSeconds() const { return _coroutine.promise().waitSeconds; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

/// Waits for at least one frame, and until the seconds have passed on the game's clock.
class Wait : public std::suspend_always {
 public:
  explicit Wait(float seconds) : _seconds(seconds) {}
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
    routine.promise().waitSeconds = _seconds;
  }

 private:
  float _seconds;
};

inline Wait NextFrame() { return Wait(0); }

/// Names a started routine. Dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<bool> isRunning) : _isRunning(std::move(isRunning)) {}

  bool IsRunning() const {
    const auto isRunning = _isRunning.lock();
    return isRunning && *isRunning;
  }

  /// Drops the remaining steps. Harmless when the routine has ended or never began, and from inside the routine.
  void Stop() {
    if (const auto isRunning = _isRunning.lock()) *isRunning = false;
  }

 private:
  std::weak_ptr<bool> _isRunning;
};

}  // namespace engine
