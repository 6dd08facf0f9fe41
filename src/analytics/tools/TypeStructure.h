#pragma once

#include <optional>

#include "analytics/reflection/TypeInfo.h"

namespace com::Vantrel {

struct EnumInfo {
  explicit EnumInfo(const reflection::TypeInfo& enumType);

  /// "invalid (0) | spend (1)".
  std::string GetEnumValuesWithIntegers() const;

  std::string Name;
  std::string FullName;
  std::vector<std::pair<std::string, int>> Values;
};

struct MemberInfo {
  std::string Name;
  std::string TypeName;
  std::string TypeComment;
  bool CanWrite = true;
  /// Missing when the member has no example value or could not be read.
  std::optional<std::string> DefaultValueJson;
  std::optional<EnumInfo> Enum;
};

/// The members of a record, with the values that they have in a default instance.
struct TypeStructureInfo {
  std::string TypeName;
  std::string FullTypeName;
  bool IsClass = false;
  bool IsStruct = false;
  std::vector<MemberInfo> Fields;
  std::vector<MemberInfo> Properties;
  std::vector<EnumInfo> TypeEnums;  ///< those that are nested in the record and are the type of a member
};

TypeStructureInfo GetTypeStructure(const reflection::TypeInfo& type);

/// "int", "enum Action", "List<enum Action>".
std::string GetTypeComment(const reflection::TypeInfo& type);

}  // namespace com::Vantrel
