#include "analytics/reflection/Catalogue.h"

#include <algorithm>

namespace com::Vantrel::reflection {

Catalogue& Catalogue::OfGame() {
  static Catalogue catalogue;
  return catalogue;
}

void Catalogue::Add(EventClass event) {
  const auto place = std::ranges::upper_bound(_events, event.name, {}, &EventClass::name);
  _events.insert(place, std::move(event));
}

void Catalogue::Add(const TypeInfo& record) {
  _records.insert(std::ranges::upper_bound(_records, record.fullName, {}, &TypeInfo::fullName), &record);
}

}  // namespace com::Vantrel::reflection
