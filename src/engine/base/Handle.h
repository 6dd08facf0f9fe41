#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

/// Base of whatever handles, subscriptions and tweens can point at: they notice when it is gone.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

 protected:
  Tracked() = default;

  /// Empties every handle ahead of the destructor.
  void Expire() { _life.reset(); }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

/// A link that does not own. It reads as empty once its target is destroyed and throws when used empty.
/// `T` may be only forward-declared, and may be an interface that the tracked target implements.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : _target(target) {
    if (target) _life = dynamic_cast<const Tracked&>(*target)._life;
  }

  template <class U>
  requires(std::is_polymorphic_v<U>&& std::convertible_to<U*, T*>) Handle(U& target) : Handle(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : _target(other.get()), _life(other._life) {}

  T* get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return !_life.expired(); }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    if (_life.expired()) ThrowEmptyHandle();
    return _target;
  }

  friend bool operator==(const Handle& x, const Handle& y) { return x.get() == y.get(); }

 private:
  template <class U>
  friend class Handle;

  T* _target = nullptr;
  std::weak_ptr<void> _life;
};

}  // namespace engine
