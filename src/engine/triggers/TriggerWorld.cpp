#include "engine/triggers/TriggerWorld.h"

#include <algorithm>

#include "engine/scene/Failures.h"
#include "engine/scene/SceneObject.h"
#include "engine/triggers/BoxTrigger.h"

namespace engine {

void TriggerWorld::EndContactsOf(const BoxTrigger& trigger) {
  for (const Contact& contact : std::exchange(_contacts, {})) {
    if (contact.own.get() == &trigger || contact.other.get() == &trigger) {
      Tell(contact, &TriggerListener::OnTriggerExit);
    } else {
      _contacts.push_back(contact);
    }
  }
}

bool TriggerWorld::Step() {
  for (BoxTrigger* trigger : _triggers) trigger->SampleBounds();
  const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
  bool hasRaised = false;
  for (const Contact& contact : before) {
    if (std::ranges::count(_contacts, contact) > 0) continue;
    Tell(contact, &TriggerListener::OnTriggerExit);
    hasRaised = true;
  }
  for (const Contact& contact : _contacts) {
    if (std::ranges::count(before, contact) > 0) continue;
    Tell(contact, &TriggerListener::OnTriggerEnter);
    hasRaised = true;
  }
  return hasRaised;
}

std::vector<TriggerWorld::Contact> TriggerWorld::FindContacts() const {
  std::vector<Contact> contacts;
  for (BoxTrigger* own : _triggers) {
    for (BoxTrigger* other : _triggers) {
      if (&own->object() != &other->object() && own->bounds().Overlaps(other->bounds()))
        contacts.push_back({own, other});
    }
  }
  return contacts;
}

void TriggerWorld::Tell(const Contact& contact, void (TriggerListener::*call)(BoxTrigger&)) {
  const SceneObject& object = contact.own->object();
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    auto* listener = dynamic_cast<TriggerListener*>(&component);
    if (listener && component.IsRunning()) Contain(&component, [&] { (listener->*call)(*contact.other); });
  }
}

}  // namespace engine
