#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Math.h"

namespace engine {

class TriggerListener;

/// Keeps the running triggers and which of them touch.
class TriggerWorld {
 public:
  void Add(BoxTrigger& trigger) { _triggers.push_back(&trigger); }
  void Remove(BoxTrigger& trigger) { std::erase(_triggers, &trigger); }
  /// Raises the exits of a trigger that will not live to see the next step.
  void EndContactsOf(const BoxTrigger& trigger);

  /// Samples every trigger's bounds, then raises the exits and after them the enters. Gives whether it raised any.
  bool Step();
  /// Whether the next step would raise anything, as the boxes stand now.
  bool HasNews() const;

 private:
  /// Each touching pair has two, one for either side to hear.
  struct Contact {
    Handle<BoxTrigger> own;
    Handle<BoxTrigger> other;

    bool operator==(const Contact&) const = default;
  };

  /// The touching pairs, by the bounds that the function gives.
  std::vector<Contact> FindContacts(Rect (*boundsOf)(const BoxTrigger&)) const;
  static void Tell(const Contact& contact, void (TriggerListener::*call)(BoxTrigger&));

  std::vector<BoxTrigger*> _triggers;
  std::vector<Contact> _contacts;
};

}  // namespace engine
