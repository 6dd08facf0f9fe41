/*
 * Builds the names that described types go by and keeps their enumerators sorted. NamedType starts
 * a TypeInfo with its kind and two names, and the caller fills in the rest. The friendly name is
 * put together later, on request, by walking the argument types recursively.
 */
#include "analytics/reflection/TypeInfo.h"

#include <map>
#include <typeindex>

#include <boost/core/demangle.hpp>
#include <fmt/ranges.h>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"
#include "engine/system/Calendar.h"

namespace com::Vantrel::reflection {
namespace {

std::string SimpleName(const std::type_info& type, TypeKind kind) {
  static const std::map<std::type_index, std::string> kShortNames = {
      {typeid(std::string), "string"},
      {typeid(engine::LocalTime), "DateTime"},
      {typeid(std::chrono::seconds), "TimeSpan"},
      {typeid(char16_t), "char"},
      {typeid(std::uint8_t), "byte"},
      {typeid(std::int8_t), "sbyte"},
      {typeid(std::uint16_t), "ushort"},
      {typeid(std::uint32_t), "uint"},
      {typeid(std::int64_t), "long"},
      {typeid(std::uint64_t), "ulong"},
      {typeid(long double), "decimal"},
      {typeid(engine::Vec2i), "Vec2i"},
      {typeid(engine::Vec2), "Vec2"},
      {typeid(engine::Vec3), "Vec3"},
      {typeid(engine::Quat), "Quat"},
  };
  // The kind decides before the table does, so a container gets a bare name here and
  // NameWithArguments adds its arguments.
  if (kind == TypeKind::List) return "List";
  if (kind == TypeKind::Dictionary) return "Dictionary";
  const auto known = kShortNames.find(type);
  return known == kShortNames.end() ? engine::TypeName(type) : known->second;
}

}  // namespace

void TypeInfo::AddEnumerator(Enumerator enumerator) {
  // upper_bound puts an equal number after those already there, so aliases keep the order in which
  // they were added.
  const auto place = std::ranges::upper_bound(enumerators, enumerator.number, {}, &Enumerator::number);
  enumerators.insert(place, std::move(enumerator));
}

std::string TypeInfo::GetFriendlyTypeName() const {
  return NameWithArguments([](const TypeInfo& argument) { return argument.GetFriendlyTypeName(); });
}

std::string TypeInfo::NameWithArguments(std::string (*nameOf)(const TypeInfo&)) const {
  if (arguments.empty()) return name;
  std::vector<std::string> names;
  for (const TypeRef argument : arguments) names.push_back(nameOf(argument()));
  // A reference takes its target's name alone: a shared pointer to a vector of int gives
  // "List<int>".
  return kind == TypeKind::Reference ? names.front() : fmt::format("{}<{}>", name, fmt::join(names, ", "));
}

TypeInfo NamedType(const std::type_info& type, TypeKind kind) {
  return {.kind = kind, .name = SimpleName(type, kind), .fullName = boost::core::demangle(type.name())};
}

}  // namespace com::Vantrel::reflection
