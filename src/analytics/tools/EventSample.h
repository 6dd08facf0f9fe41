#pragma once

#include <tsl/ordered_map.h>

#include "analytics/reflection/Catalogue.h"

namespace com::Vantrel {

/// One instance of an event class, built from placeholder values, with the types that went into it.
/// Needs a running engine, from which the global parameters come.
class EventSample final {
 public:
  explicit EventSample(const reflection::EventClass& eventType) : _event(CreateEventInstance(eventType)) {}

  /// Null when no constructor could be used.
  const AnalyticsEventRef& event() const { return _event; }
  /// One for each field that kept its default because no placeholder could be set in it.
  const std::vector<std::string>& warnings() const { return _warnings; }

  // Comment lines that begin with an empty one, or no text when there is nothing to list.
  std::string GetParameterTypeDocumentation() const;
  std::string GetEventEnumDocumentation() const;

 private:
  using TypeInfo = reflection::TypeInfo;

  AnalyticsEventRef CreateEventInstance(const reflection::EventClass& eventType);
  AnalyticsEventRef Construct(const reflection::Constructor& constructor);
  std::any MakeArgument(const reflection::Parameter& parameter);

  /// Empty when the type has no placeholder.
  std::any GenerateDefaultValue(const TypeInfo& type, int recursionDepth);
  std::any GenerateInstance(const TypeInfo& type, int recursionDepth);
  std::any GenerateRecord(const TypeInfo& type, int recursionDepth);
  void SetField(std::any& record, const TypeInfo& type, const reflection::Member& field, int recursionDepth);
  std::any GenerateReference(const TypeInfo& type, int recursionDepth);
  /// Empty when it cannot be made, with the warning that begins with `failure`.
  std::any GenerateDictionary(const TypeInfo& dictionary, int recursionDepth, std::string_view failure);
  std::any GenerateEntry(const TypeInfo& dictionary, int recursionDepth);

  tsl::ordered_map<std::string, const TypeInfo*> _eventEnums;
  tsl::ordered_map<std::string, std::string> _parameterTypes;
  std::vector<std::string> _warnings;
  AnalyticsEventRef _event;
};

}  // namespace com::Vantrel
