/*
 * Finds which boxes overlap and tells listeners what changed since the last step. `Step` samples
 * the bounds, rebuilds the contact list and compares it with the previous one, while `HasNews`
 * makes the same comparison without storing anything. Contacts outlive a trigger's removal from
 * `_triggers`, which is how the next step still finds the exits of a disabled one.
 */
#include "engine/triggers/TriggerWorld.h"

#include <algorithm>

#include "engine/scene/Failures.h"
#include "engine/scene/SceneObject.h"
#include "engine/triggers/BoxTrigger.h"

namespace engine {

void TriggerWorld::EndContactsOf(const BoxTrigger& trigger) {
  // The list is emptied first, so the kept contacts can be pushed back in their old order during
  // the loop.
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
  // The new contacts are in place before the first listener is called.
  const std::vector<Contact> before =
      std::exchange(_contacts, FindContacts([](const BoxTrigger& trigger) { return trigger.bounds(); }));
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

// The pairs are found in the same order each time, so that equal lists mean the same contacts.
bool TriggerWorld::HasNews() const {
  return FindContacts([](const BoxTrigger& trigger) { return trigger.CurrentBounds(); }) != _contacts;
}

std::vector<TriggerWorld::Contact> TriggerWorld::FindContacts(Rect (*boundsOf)(const BoxTrigger&)) const {
  // Each box is measured once here rather than once for each pair.
  std::vector<Rect> bounds;
  for (const BoxTrigger* trigger : _triggers) bounds.push_back(boundsOf(*trigger));
  std::vector<Contact> contacts;
  for (std::size_t own = 0; own < _triggers.size(); ++own) {
    for (std::size_t other = 0; other < _triggers.size(); ++other) {
      // Both orders are visited, so A touching B gives (A, B) and (B, A). Comparing objects rules
      // out a box with itself and with others on its object.
      if (&_triggers[own]->object() != &_triggers[other]->object() && bounds[own].Overlaps(bounds[other]))
        contacts.push_back({_triggers[own], _triggers[other]});
    }
  }
  return contacts;
}

void TriggerWorld::Tell(const Contact& contact, void (TriggerListener::*call)(BoxTrigger&)) {
  const SceneObject& object = contact.own->object();
  // The size and the component are looked up afresh on each pass, since a listener may change the
  // list.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    auto* listener = dynamic_cast<TriggerListener*>(&component);
    if (listener && component.IsRunning()) Contain(&component, [&] { (listener->*call)(*contact.other); });
  }
}

}  // namespace engine
