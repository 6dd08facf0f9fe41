#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

/// A multicast event. Subscribing works on a const event and raising does not, so a holder that hands out a const
/// reference keeps the raising to itself. A subscription ends with its owner.
template <class... Args>
class Event {
 public:
  /// The same method may be subscribed twice and is then called twice.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner& owner, Method method) const {
    Add({&owner, KeyOf(method), [&owner, method](Args... args) { (owner.*method)(args...); }});
  }

  void Subscribe(const Tracked& owner, std::function<void(Args...)> handler) const {
    Add({&owner, MethodKey{}, std::move(handler)});
  }

  /// Removes the first subscription of this method on this owner, if there is one.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Unsubscribe(const Tracked& owner, Method method) const {
    Slots slots = LiveSlots();
    const auto found = std::ranges::find_if(
        slots, [&](const Slot& slot) { return slot.owner.get() == &owner && slot.method == KeyOf(method); });
    if (found != slots.end()) slots.erase(found);
    Keep(std::move(slots));
  }

  /// Removes everything that this owner subscribed.
  void Unsubscribe(const Tracked& owner) const {
    Slots slots = LiveSlots();
    std::erase_if(slots, [&](const Slot& slot) { return slot.owner.get() == &owner; });
    Keep(std::move(slots));
  }

  bool HasSubscribers() const {
    return _slots && std::ranges::any_of(*_slots, [](const Slot& slot) { return static_cast<bool>(slot.owner); });
  }

  void Clear() { _slots.reset(); }

  /// Calls the handlers in subscription order, over a snapshot: a handler may subscribe, unsubscribe or replace the
  /// event's holder. An exception leaves through the raiser and skips the later handlers, as the rule in
  /// `engine/scene/Failures.h` has it for game code: a component's event is part of what the component is doing, which
  /// must not carry on as if the step had worked. A broadcast contains each handler through `ForEachHandler`.
  void Raise(Args... args) {
    ForEachHandler([&](const Tracked&, const auto& handler) { handler(args...); });
  }

  /// As `Raise`, for a raiser that wraps each call. The visit takes the subscription's owner and its handler.
  template <class Visit>
  void ForEachHandler(Visit&& visit) {
    const std::shared_ptr<const Slots> snapshot = _slots;
    if (!snapshot) return;
    for (const Slot& slot : *snapshot) {
      if (slot.owner) visit(*slot.owner, slot.handler);
    }
  }

 private:
  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

  struct Slot {
    Handle<const Tracked> owner;
    MethodKey method;
    std::function<void(Args...)> handler;
  };
  using Slots = std::vector<Slot>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  Slots LiveSlots() const {
    Slots slots = _slots ? *_slots : Slots();
    std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
    return slots;
  }

  void Add(Slot slot) const {
    Slots slots = LiveSlots();
    slots.push_back(std::move(slot));
    Keep(std::move(slots));
  }

  void Keep(Slots slots) const { _slots = std::make_shared<const Slots>(std::move(slots)); }

  mutable std::shared_ptr<const Slots> _slots;
};

}  // namespace engine
