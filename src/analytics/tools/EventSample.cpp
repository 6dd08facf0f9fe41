/*
 * Makes a sample event from placeholder arguments and notes the types and enums met on the way.
 * CreateEventInstance tries the constructors from the shortest up, Construct fills one argument
 * list, and GenerateDefaultValue recurses through fields, references and dictionaries. An empty
 * std::any means that no value could be made, and the caller decides whether to keep a default,
 * try something else or throw. The type and enum maps fill up during construction, so the two
 * documentation methods have text to give only afterwards.
 */
#include "analytics/tools/EventSample.h"

#include "analytics/reflection/TypeOf.h"
#include "analytics/tools/TextFiles.h"
#include "core/CustomDebug.h"
#include "engine/base/Math.h"
#include "engine/scene/Failures.h"

namespace com::Vantrel {
namespace {

using namespace reflection;

// Depth grows by one for a field or a dictionary entry, but not for a reference. A described
// struct Node with a shared pointer to Node therefore gives eleven nodes, depth 0 to 10, and the
// last one keeps the pointer it was made with.
constexpr int kRecursionLimit = 11;

template <class... Types>
bool IsOneOf(const TypeInfo& type) {
  return ((&type == &TypeOf<Types>()) || ...);
}

/// The run-time type of a parameter's value.
struct TypeNameOf {
  std::string operator()(EnumValue value) const { return std::string(value.typeName); }
  std::string operator()(const NestedParams&) const { return TypeOf<ParamDictionary>().name; }

  // The kind passed in only steers the naming: std::string comes out as "string", the same short
  // name as for constructor parameters.
  template <class T>
  std::string operator()(const T&) const {
    return NamedType(typeid(T), TypeKind::Scalar).name;
  }
};

std::any MakeDefault(const TypeInfo& type) {
  // The pointer is null for a type without a default constructor and for one that cannot be
  // copied.
  if (!type.makeDefault) throw std::runtime_error("it has no default");
  return type.makeDefault();
}

/// Empty when it cannot be made.
std::any BlankInstance(const TypeInfo& type) {
  try {
    return MakeDefault(type);
  } catch (...) {
    const std::string error = engine::DescribeCurrentException();
    const char* kind = type.kind == TypeKind::Struct ? "struct" : "class";
    CustomDebug::LogError(fmt::format("Failed to create instance of {} {}: {}", kind, type.name, error));
    return {};
  }
}

}  // namespace

std::string EventSample::GetParameterTypeDocumentation() const {
  if (_parameterTypes.empty()) return {};
  std::string text = "\n// Parameter types for this event:\n";
  for (const auto& [name, type] : _parameterTypes) AppendLine(text, fmt::format("// {}: {}", name, type));
  return text;
}

std::string EventSample::GetEventEnumDocumentation() const {
  if (_eventEnums.empty()) return {};
  std::string text = "\n// Enum values used in this event:\n";
  for (const auto& [label, type] : _eventEnums) {
    AppendLine(text, fmt::format("// {} ({}):", label, type->name));
    for (const Enumerator& value : type->enumerators) {
      AppendLine(text, fmt::format("//   {} = {}", value.name, value.number));
    }
  }
  return text;
}

AnalyticsEventRef EventSample::CreateEventInstance(const EventClass& eventType) {
  std::vector<Constructor> constructors = eventType.constructors;
  // Fewest parameters first means the fewest placeholders that can fail. The sort is stable, so
  // constructors of equal length keep their registered order.
  std::ranges::stable_sort(constructors, {}, [](const Constructor& each) { return each.parameters.size(); });
  for (const Constructor& constructor : constructors) {
    try {
      return Construct(constructor);
    } catch (...) {
      const std::string error = engine::DescribeCurrentException();
      CustomDebug::LogWarning(error);
    }
  }
  CustomDebug::LogError((constructors.empty() ? "No constructor found for " : "All constructors failed for ") +
                        eventType.name);
  return nullptr;
}

AnalyticsEventRef EventSample::Construct(const Constructor& constructor) {
  std::vector<std::any> arguments;
  for (const Parameter& parameter : constructor.parameters) arguments.push_back(MakeArgument(parameter));
  const AnalyticsEventRef event = constructor.invoke(arguments);
  // The parameters are read inside the attempt, so an event that throws here counts as a failed
  // constructor and the next is tried.
  const auto params = event->EventParams();
  for (const auto& [key, value] : *params) {
    // try_emplace keeps a type already noted from a constructor parameter, so only new names are
    // added here. A null value tells nothing of its type and is passed over.
    if (!std::holds_alternative<NullValue>(value)) _parameterTypes.try_emplace(key, std::visit(TypeNameOf(), value));
  }
  return event;
}

std::any EventSample::MakeArgument(const Parameter& parameter) {
  const std::string name(parameter.name);
  const TypeInfo& type = parameter.type();
  std::any value = GenerateDefaultValue(type, 0);
  if (!value.has_value()) {
    // A reference may be null or empty, so it falls back to its default; for anything else the
    // exception ends this constructor's attempt.
    if (type.kind != TypeKind::Reference) throw std::runtime_error("Failed to create value for parameter " + name);
    value = type.makeDefault();
  }
  _parameterTypes[name] = type.GetFriendlyTypeName();
  if (type.kind == TypeKind::Enum) _eventEnums[name] = &type;
  return value;
}

std::any EventSample::GenerateDefaultValue(const TypeInfo& type, int recursionDepth) {
  if (recursionDepth >= kRecursionLimit) {
    CustomDebug::LogWarning("Reached recursion limit for type: " + type.fullName);
    return {};
  }
  // The explicit std::string matters: a char pointer in the any would fail the exact cast when the
  // value is used.
  if (IsOneOf<std::string>(type)) return std::string("default_string");
  if (IsOneOf<engine::LocalTime>(type)) return engine::LocalNow();
  if (IsOneOf<int, float, double, bool, engine::Vec2i, engine::Vec2, engine::Vec3>(type)) return type.makeDefault();
  switch (type.kind) {
    // Enumerators are sorted by number, so with 3, 1 and 5 the one numbered 1 is taken.
    case TypeKind::Enum: return type.enumerators.empty() ? type.makeDefault() : type.enumerators.front().value;
    case TypeKind::Struct: return GenerateRecord(type, recursionDepth);
    case TypeKind::Reference: return GenerateReference(type, recursionDepth);
    case TypeKind::Class:
    case TypeKind::List:
    case TypeKind::Dictionary:
    case TypeKind::Opaque:
      if (std::any instance = GenerateInstance(type, recursionDepth); instance.has_value()) return instance;
      break;
    // Scalars not picked out above get no value, only the warning below.
    case TypeKind::Scalar: break;
  }
  CustomDebug::LogWarning("Couldn't create instance of type: " + type.fullName);
  return {};
}

// A class comes with placeholders in its fields, and anything else as its type makes it. A dictionary that cannot be
// made empty is tried with one entry.
std::any EventSample::GenerateInstance(const TypeInfo& type, int recursionDepth) {
  std::any instance = type.kind == TypeKind::Class ? GenerateRecord(type, recursionDepth) : BlankInstance(type);
  if (!instance.has_value() && type.kind == TypeKind::Dictionary) {
    instance = GenerateDictionary(type, recursionDepth, "Failed to create Dictionary of type");
  }
  return instance;
}

std::any EventSample::GenerateRecord(const TypeInfo& type, int recursionDepth) {
  std::any record = BlankInstance(type);
  if (!record.has_value()) return {};
  // Properties are left out because their setter is null.
  for (const Member& field : type.fields) SetField(record, type, field, recursionDepth);
  return record;
}

// A field that cannot be set keeps the value that the record was made with, and the others are set all the same.
void EventSample::SetField(std::any& record, const TypeInfo& type, const Member& field, int recursionDepth) {
  try {
    const std::any value = GenerateDefaultValue(field.type(), recursionDepth + 1);
    if (value.has_value()) field.set(record, value);
    // The label joins struct and field, such as Score.mode. Enum fields of a class are not noted.
    if (type.kind == TypeKind::Struct && field.type().kind == TypeKind::Enum) {
      _eventEnums[fmt::format("{}.{}", type.name, field.name)] = &field.type();
    }
  } catch (...) {
    const std::string error = engine::DescribeCurrentException();
    _warnings.push_back(fmt::format("Failed to set field {} in {}: {}", field.name, type.name, error));
    CustomDebug::LogWarning(_warnings.back());
  }
}

// A dictionary behind a reference cannot be filled later, so it gets one entry now.
std::any EventSample::GenerateReference(const TypeInfo& type, int recursionDepth) {
  const TypeInfo& target = type.arguments.front()();
  const std::any value =
      target.kind == TypeKind::Dictionary
          ? GenerateDictionary(target, recursionDepth, "Failed to create IReadOnlyDictionary of type")
          : GenerateDefaultValue(target, recursionDepth);
  // Without makeFrom the result is empty, and for a constructor parameter MakeArgument then falls
  // back to a null or empty reference.
  return value.has_value() && type.makeFrom ? type.makeFrom({value}) : std::any();
}

std::any EventSample::GenerateDictionary(const TypeInfo& dictionary, int recursionDepth, std::string_view failure) {
  try {
    return GenerateEntry(dictionary, recursionDepth);
  } catch (...) {
    const std::string error = engine::DescribeCurrentException();
    CustomDebug::LogWarning(fmt::format("{} {}: {}", failure, dictionary.name, error));
    return {};
  }
}

/// Empty when no key can be made. Throws when the dictionary cannot be made.
std::any EventSample::GenerateEntry(const TypeInfo& dictionary, int recursionDepth) {
  const TypeInfo& valueType = dictionary.arguments.back()();
  const std::any key = GenerateDefaultValue(dictionary.arguments.front()(), recursionDepth + 1);
  std::any value = GenerateDefaultValue(valueType, recursionDepth + 1);
  // A value past the recursion limit can still come from its type's default.
  if (!value.has_value() && valueType.makeDefault) value = valueType.makeDefault();
  // For a dictionary at depth 10 the key would be at 11 and comes back empty, so the dictionary is
  // made without entries instead, which throws if its type has no default.
  return key.has_value() && value.has_value() ? dictionary.makeFrom({key, value}) : MakeDefault(dictionary);
}

}  // namespace com::Vantrel
