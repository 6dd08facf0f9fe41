/*
 * Holds the registered classes in sorted lists by inserting each at its upper bound; entries of
 * equal name stay in the order they came.
 */
#include "analytics/reflection/Catalogue.h"

#include <algorithm>

namespace com::Vantrel::reflection {

Catalogue& Catalogue::OfGame() {
  // Built at the first call, so registrations in other sources find it ready, whichever of them is
  // initialised first.
  static Catalogue catalogue;
  return catalogue;
}

void Catalogue::Add(EventClass event) {
  const auto place = std::ranges::upper_bound(_events, event.name, {}, &EventClass::name);
  _events.insert(place, std::move(event));
}

void Catalogue::Add(RecordType record) {
  const auto fullName = [](const RecordType& known) { return known.type().fullName; };
  const auto place = std::ranges::upper_bound(_records, fullName(record), {}, fullName);
  _records.insert(place, std::move(record));
}

}  // namespace com::Vantrel::reflection
