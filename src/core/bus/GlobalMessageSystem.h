#pragma once

#include <concepts>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "core/Singleton.h"
#include "core/bus/GameMessage.h"

namespace com::Vantrel {

/// For a component that takes messages of type `T`. It registers when enabled and unregisters when disabled.
template <class T>
class IMessageHandler {
 public:
  virtual void HandleMessage(const T& message) = 0;

 protected:
  ~IMessageHandler() = default;
};

/// The bus between components that do not hold each other. Handlers are chosen by the message's static type and called
/// at once, in subscription order. A publish hook and each handler run contained (`engine/scene/Failures.h`), so that a
/// failure stops neither the others nor the publisher. It is reported as any other is, headed in the bus's own words.
class GlobalMessageSystem final : public Singleton<GlobalMessageSystem> {
 public:
  static Handle<GlobalMessageSystem> Instance() { return InstanceFromSceneOrNew(); }

  template <std::derived_from<GameMessage> T>
  void Publish(const T& message) {
    Publish(typeid(T), engine::TypeName<T>(), message);
  }

  /// A subscription ends with its owner at the latest. An owner that subscribes twice is called twice.
  template <class T>
  void Subscribe(const engine::Tracked& owner, std::function<void(const T&)> handler) {
    Subscribe(typeid(T), owner,
              [handler = std::move(handler)](const GameMessage& message) { handler(static_cast<const T&>(message)); });
  }

  /// Ends the owner's first subscription to `T`, if it has one.
  template <class T>
  void Unsubscribe(const engine::Tracked& owner) {
    Unsubscribe(typeid(T), owner);
  }

  template <class T, std::derived_from<IMessageHandler<T>> Handler>
  void RegisterHandler(Handler& handler) {
    Subscribe<T>(handler,
                 [&handler](const T& message) { static_cast<IMessageHandler<T>&>(handler).HandleMessage(message); });
  }

  template <class T, std::derived_from<IMessageHandler<T>> Handler>
  void UnregisterHandler(Handler& handler) {
    Unsubscribe<T>(handler);
  }

  template <class T>
  void ClearSubscriptions() {
    _subscribers.erase(typeid(T));
  }
  void ClearAllSubscriptions() { _subscribers.clear(); }

 private:
  using Callback = std::function<void(const GameMessage&)>;

  struct Subscriber {
    Handle<const engine::Tracked> owner;
    Callback callback;
  };

  void OnCreate() override { ClaimInstance(); }

  void Publish(std::type_index type, const std::string& typeName, const GameMessage& message);
  void Subscribe(std::type_index type, const engine::Tracked& owner, Callback callback);
  void Unsubscribe(std::type_index type, const engine::Tracked& owner);

  std::unordered_map<std::type_index, std::vector<Subscriber>> _subscribers;
};

/// The running game's bus.
inline GlobalMessageSystem& Bus() { return *GlobalMessageSystem::Instance(); }

}  // namespace com::Vantrel
