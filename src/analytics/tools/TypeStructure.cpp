/*
 * Describes a reflected type as plain data: its names, its fields and properties with example
 * values in JSON, and the enums nested in it. `GetTypeStructure` makes one default instance and
 * reads each member from it. Where no instance can be made, read-only members get a stock value by
 * type instead. Failures to make the instance or to read a member lead to missing values, not to
 * exceptions.
 */
#include "analytics/tools/TypeStructure.h"

#include <fmt/ranges.h>

#include "analytics/reflection/TypeOf.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace com::Vantrel {
namespace {

using namespace reflection;

// An empty result means that there is no instance, whether the type has no maker or the maker
// threw. `DescribeMember` tests for this.
std::any MakeSample(const TypeInfo& type) {
  try {
    return type.makeDefault ? type.makeDefault() : std::any();
  } catch (...) {
    return {};
  }
}

/// For a property of a record that has no default instance to read it from.
std::optional<std::string> CreateDefaultValueForJson(const TypeInfo& type) {
  // Types are told apart by address, which relies on one `TypeInfo` object for each type. The
  // special cases stand before the general one, which would otherwise answer for those whose kind
  // is scalar.
  if (&type == &TypeOf<engine::LocalTime>()) return CompactJson(engine::LocalNow());
  if (&type == &TypeOf<char16_t>()) return CompactJson("c");
  if (&type == &TypeOf<std::chrono::seconds>()) return CompactJson("00:00:00");
  if (&type == &TypeOf<engine::Quat>()) return type.toJson(engine::Quat(1, 0, 0, 0));
  if (&type == &TypeOf<engine::Color>()) return R"({"r":0.0,"g":0.0,"b":0.0,"a":1.0})";
  const bool isVector =
      &type == &TypeOf<engine::Vec2i>() || &type == &TypeOf<engine::Vec2>() || &type == &TypeOf<engine::Vec3>();
  // Unlike in `MakeSample`, the maker is not tested here, so scalars and these vectors must have
  // one.
  if (type.kind == TypeKind::Scalar || isVector) return type.toJson(type.makeDefault());
  return std::nullopt;
}

std::optional<std::string> ReadJson(const Member& member, const std::any& sample) {
  try {
    std::string json = member.type().toJson(member.get(sample));
    // A JSON null tells a reader nothing about the value's form, so it counts as missing.
    if (json != "null") return json;
  } catch (...) {
    // A default instance lacks its links, so some properties cannot be read.
  }
  return std::nullopt;
}

MemberInfo DescribeMember(const Member& member, const std::any& sample) {
  const TypeInfo& type = member.type();
  MemberInfo info{
      .Name = std::string(member.name),
      .TypeName = type.GetFriendlyTypeName(),
      .TypeComment = GetTypeComment(type),
      .CanWrite = member.set != nullptr,
  };
  // An enum member carries its list of values in place of a default. The last case leaves a
  // writable member without an instance with no value at all.
  if (type.kind == TypeKind::Enum) {
    info.Enum.emplace(type);
  } else if (sample.has_value()) {
    info.DefaultValueJson = ReadJson(member, sample);
  } else if (!info.CanWrite) {
    info.DefaultValueJson = CreateDefaultValueForJson(type);
  }
  return info;
}

void AddNestedEnums(TypeStructureInfo& structure, const std::vector<MemberInfo>& members) {
  for (const MemberInfo& member : members) {
    // The "::" ends the prefix at a whole name: for "game::Spend", "game::Spend::Kind" is nested
    // but "game::SpendKind" is not.
    if (!member.Enum || !member.Enum->FullName.starts_with(structure.FullTypeName + "::")) continue;
    // Several members can share an enum, and this runs once for fields and once for properties, so
    // full names are compared to list it once.
    if (!std::ranges::count(structure.TypeEnums, member.Enum->FullName, &EnumInfo::FullName)) {
      structure.TypeEnums.push_back(*member.Enum);
    }
  }
}

}  // namespace

EnumInfo::EnumInfo(const TypeInfo& enumType) : Name(enumType.name), FullName(enumType.fullName) {
  for (const Enumerator& value : enumType.enumerators) Values.emplace_back(value.name, value.number);
}

std::string EnumInfo::GetEnumValuesWithIntegers() const {
  std::vector<std::string> texts;
  for (const auto& [name, number] : Values) texts.push_back(fmt::format("{} ({})", name, number));
  return fmt::to_string(fmt::join(texts, " | "));
}

TypeStructureInfo GetTypeStructure(const TypeInfo& type) {
  TypeStructureInfo structure{
      .TypeName = type.name,
      .FullTypeName = type.fullName,
      .IsClass = type.kind == TypeKind::Class,
      .IsStruct = type.kind == TypeKind::Struct,
  };
  const std::any sample = MakeSample(type);
  for (const Member& field : type.fields) structure.Fields.push_back(DescribeMember(field, sample));
  for (const Member& property : type.properties) structure.Properties.push_back(DescribeMember(property, sample));
  AddNestedEnums(structure, structure.Fields);
  AddNestedEnums(structure, structure.Properties);
  return structure;
}

std::string GetTypeComment(const TypeInfo& type) {
  // Passes itself on for the type arguments, so that an enum inside a container is marked too.
  return type.kind == TypeKind::Enum ? "enum " + type.name : type.NameWithArguments(GetTypeComment);
}

}  // namespace com::Vantrel
