/*
 * Keeps a list of subscribers for each message type and calls them synchronously from Publish.
 */
#include "core/bus/GlobalMessageSystem.h"

#include <algorithm>

#include "core/CustomDebug.h"
#include "engine/scene/Failures.h"

namespace com::Vantrel {

void GlobalMessageSystem::Publish(std::type_index type, const std::string& typeName, const GameMessage& message) {
  CustomDebug::Log(fmt::format("<color=green>Publishing message: {0} - {1}</color>", typeName, message.ToString()));
  engine::Contain(this, fmt::format("Error in OnPublished for message {0}", typeName), [&] { message.OnPublished(); });

  // Looked up after the hook has run, so a subscription made in OnPublished already receives this
  // message.
  const auto found = _subscribers.find(type);
  if (found == _subscribers.end()) return;
  // A copy, because a handler may subscribe or unsubscribe.
  const std::string failed = fmt::format("Error invoking message handler for {0}", typeName);
  for (const Subscriber& subscriber : std::vector(found->second)) {
    // The owner is tested at its turn, since an earlier handler may have destroyed it. A handler
    // unsubscribed during the loop is still called for this message, and one added waits for the
    // next.
    if (subscriber.owner) engine::Contain(subscriber.owner.get(), failed, [&] { subscriber.callback(message); });
  }
}

void GlobalMessageSystem::Subscribe(std::type_index type, const engine::Tracked& owner, Callback callback) {
  std::vector<Subscriber>& subscribers = _subscribers[type];
  // Entries of owners that are gone are cleared out here; Publish merely skips them.
  std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
  subscribers.push_back({owner, std::move(callback)});
}

void GlobalMessageSystem::Unsubscribe(std::type_index type, const engine::Tracked& owner) {
  const auto entry = _subscribers.find(type);
  if (entry == _subscribers.end()) return;
  std::vector<Subscriber>& subscribers = entry->second;
  const auto found = std::ranges::find(subscribers, &owner, [](const Subscriber& each) { return each.owner.get(); });
  if (found != subscribers.end()) subscribers.erase(found);
  if (subscribers.empty()) _subscribers.erase(entry);
}

}  // namespace com::Vantrel
