#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

/// Described types in a form that can be walked at run time, which is how the documentation tools learn the events.
namespace com::Vantrel::reflection {

struct TypeInfo;

/// A call and not a pointer, so that a type can contain itself.
using TypeRef = const TypeInfo& (*)();

enum class TypeKind {
  Scalar,
  Enum,
  Struct,
  Class,  ///< a described type with virtual functions
  List,
  Dictionary,
  Reference,  ///< a shared pointer or an optional: its one argument, or nothing
  Opaque,
};

struct Enumerator {
  std::string_view name;
  int number = 0;
  std::any value;
};

/// A public field, or a property: a const method without parameters.
struct Member {
  std::string_view name;
  TypeRef type = nullptr;
  std::any (*get)(const std::any& owner) = nullptr;
  void (*set)(std::any& owner, const std::any& value) = nullptr;  ///< null for a property
};

struct TypeInfo {
  TypeKind kind = TypeKind::Opaque;
  std::string name;
  std::string fullName;
  std::vector<TypeRef> arguments;       ///< of a list, a dictionary or a reference
  std::vector<Enumerator> enumerators;  ///< in order of number
  std::vector<Member> fields;
  std::vector<Member> properties;

  /// Null when the type has no constructor without parameters.
  std::any (*makeDefault)() = nullptr;
  /// A reference to one value, or a dictionary of one key and value. Null for other kinds.
  std::any (*makeFrom)(const std::vector<std::any>& parts) = nullptr;
  /// Compact JSON.
  std::string (*toJson)(const std::any& value) = nullptr;

  void AddEnumerator(Enumerator enumerator);

  /// With its arguments: "List<int>". A reference goes by what it refers to.
  std::string GetFriendlyTypeName() const;
  std::string NameWithArguments(std::string (*nameOf)(const TypeInfo&)) const;
};

/// Takes its names from the compiler's, except for the everyday types, which have short ones: "string", "DateTime".
TypeInfo NamedType(const std::type_info& type, TypeKind kind);

}  // namespace com::Vantrel::reflection
