#pragma once

#include "analytics/IAnalyticsEvent.h"
#include "analytics/reflection/TypeInfo.h"

namespace com::Vantrel::reflection {

struct Parameter {
  std::string_view name;
  TypeRef type = nullptr;
};

struct Constructor {
  std::vector<Parameter> parameters;
  AnalyticsEventRef (*invoke)(const std::vector<std::any>& arguments) = nullptr;
};

struct EventClass {
  std::string name;
  std::vector<Constructor> constructors;
};

struct RecordType {
  TypeRef type = nullptr;
  std::string declaringName;  ///< of the class that it is nested in, if any
};

/// Event classes and event records, each kept in order of name so that the order of linking does not show.
class Catalogue final {
 public:
  /// What has registered itself before `main`. A linker drops the sources that nothing calls, so a program that wants
  /// to see every event links the game's library whole.
  static Catalogue& OfGame();

  void Add(EventClass event);
  void Add(RecordType record);

  const std::vector<EventClass>& FindAllEventTypes() const { return _events; }
  const std::vector<RecordType>& FindAllEventDataTypes() const { return _records; }

 private:
  std::vector<EventClass> _events;
  std::vector<RecordType> _records;
};

}  // namespace com::Vantrel::reflection
