/*
 * Builds the run-time description of a C++ type from its compile-time traits. TypeOf creates it on
 * first use through Describe, which lets DescribeShape choose the kind and then adds the JSON and
 * default functions. Nested types are stored as addresses of TypeOf functions and not called while
 * a description is built, so a type that contains itself does not re-enter its own initialisation.
 * Values travel as std::any and must hold exactly the described type.
 */
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "analytics/reflection/Json.h"
#include "analytics/reflection/TypeInfo.h"
#include "engine/base/Describe.h"

namespace com::Vantrel::reflection {

/// The run-time form of a type. Enums and records are known by their descriptions; any other class is opaque.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, engine::LocalTime>;

template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};

// std::string has a value_type too but is no vector, so it fails here.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

/// A vector or a quaternion.
template <class T>
concept Components = requires(const T& value) {
  value[T::length() - 1];
};

template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Reference = SharedPointer<T> || std::same_as<T, std::optional<typename T::value_type>>;

// The any must hold exactly T, without conversion, or any_cast throws. The result refers into the
// any and must not outlive it.
template <class T>
const T& Unwrap(const std::any& value) {
  return std::any_cast<const T&>(value);
}

// The first matching branch wins, so their order matters: bool is kept out of the integers so that
// it reaches the scalar branch, and ParamDictionary comes before the tests for records and
// dictionaries.
template <class T>
std::string JsonOf(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return CompactJson(static_cast<int>(value));
  } else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return CompactJson(static_cast<float>(value));
  } else if constexpr (Scalar<T>) {
    return CompactJson(value);
  } else if constexpr (std::same_as<T, ParamDictionary>) {
    return CompactJson(std::make_shared<const ParamDictionary>(value));
  } else if constexpr (engine::DescribedRecord<T>) {
    return RecordJson(TypeOf<T>(), value);
  } else if constexpr (Reference<T>) {
    return value ? JsonOf(*value) : CompactJson(NullValue());
  } else if constexpr (Components<T>) {
    std::vector<std::string> items;
    // The keys are bare letters that JsonObject quotes, so a Vec3 of 1, 2, 3 gets x, y and z. The
    // letters cover at most four components.
    for (int i = 0; i < T::length(); ++i) items.insert(items.end(), {std::string(1, "xyzw"[i]), JsonOf(value[i])});
    return JsonObject(items);
  } else if constexpr (List<T>) {
    std::vector<std::string> items;
    for (const auto& item : value) items.push_back(JsonOf(item));
    return JsonArray(items);
  } else if constexpr (Dictionary<T>) {
    std::vector<std::string> items;
    // A string key arrives quoted from JsonOf; a number key arrives bare and JsonObject quotes it.
    for (const auto& [key, item] : value) items.insert(items.end(), {JsonOf(key), JsonOf(item)});
    return JsonObject(items);
  } else {
    return JsonObject({});
  }
}

// std::invoke reads a data member and calls a const method alike, so one getter serves both. The
// lambdas capture nothing, as the function pointers in Member require.
template <class T, class Descriptor>
Member DescribeMember() {
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Descriptor::pointer), const T&>>;
  Member member{Descriptor::name, TypeOf<Value>,
                [](const std::any& owner) { return std::any(std::invoke(Descriptor::pointer, Unwrap<T>(owner))); }};
  if constexpr (std::is_member_object_pointer_v<decltype(Descriptor::pointer)>) {
    member.set = [](std::any& owner, const std::any& value) {
      std::any_cast<T&>(owner).*Descriptor::pointer = Unwrap<Value>(value);
    };
  }
  return member;
}

template <class T, template <class...> class Descriptors, class... Descriptor>
std::vector<Member> DescribeMembers(Descriptors<Descriptor...>) {
  return {DescribeMember<T, Descriptor>()...};
}

template <class T>
TypeInfo DescribeRecord() {
  using namespace boost::describe;
  TypeInfo type = NamedType(typeid(T), std::is_polymorphic_v<T> ? TypeKind::Class : TypeKind::Struct);
  // Without mod_inherited only the members that T itself declares are listed.
  type.fields = DescribeMembers<T>(describe_members<T, mod_public>());
  type.properties = DescribeMembers<T>(describe_members<T, mod_public | mod_function>());
  return type;
}

template <class T>
TypeInfo DescribeEnum() {
  TypeInfo type = NamedType(typeid(T), TypeKind::Enum);
  engine::ForEachEnumerator<T>([&](std::string_view name, T value) {
    // The value is stored as T beside its number, so that it can later be set into a field of that
    // type.
    type.AddEnumerator({name, static_cast<int>(value), value});
  });
  return type;
}

template <class T>
TypeInfo DescribeReference() {
  using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
  TypeInfo type = NamedType(typeid(T), TypeKind::Reference);
  type.arguments = {TypeOf<Target>};
  // A target that cannot be copied leaves makeFrom null, which callers must check.
  if constexpr (std::is_copy_constructible_v<Target>) {
    type.makeFrom = [](const std::vector<std::any>& parts) -> std::any {
      if constexpr (SharedPointer<T>) {
        return T(std::make_shared<Target>(Unwrap<Target>(parts.at(0))));
      } else {
        return T(Unwrap<Target>(parts.at(0)));
      }
    };
  }
  return type;
}

template <class T>
TypeInfo DescribeDictionary() {
  TypeInfo type = NamedType(typeid(T), TypeKind::Dictionary);
  type.arguments = {TypeOf<typename T::key_type>, TypeOf<typename T::mapped_type>};
  type.makeFrom = [](const std::vector<std::any>& parts) -> std::any {
    return T{{Unwrap<typename T::key_type>(parts.at(0)), Unwrap<typename T::mapped_type>(parts.at(1))}};
  };
  return type;
}

// Descriptions are tested before shapes, and an enum without one ends up opaque.
template <class T>
TypeInfo DescribeShape() {
  if constexpr (engine::DescribedEnum<T>) {
    return DescribeEnum<T>();
  } else if constexpr (engine::DescribedRecord<T>) {
    return DescribeRecord<T>();
  } else if constexpr (Reference<T>) {
    return DescribeReference<T>();
  } else if constexpr (Dictionary<T>) {
    return DescribeDictionary<T>();
  } else if constexpr (List<T>) {
    TypeInfo type = NamedType(typeid(T), TypeKind::List);
    type.arguments = {TypeOf<typename T::value_type>};
    return type;
  } else {
    return NamedType(typeid(T), Scalar<T> ? TypeKind::Scalar : TypeKind::Opaque);
  }
}

template <class T>
TypeInfo Describe() {
  TypeInfo type = DescribeShape<T>();
  // std::any accepts only copyable types, so for others both functions stay null.
  if constexpr (std::is_copy_constructible_v<T>) {
    type.toJson = [](const std::any& value) { return JsonOf(Unwrap<T>(value)); };
    if constexpr (std::is_default_constructible_v<T>) type.makeDefault = [] { return std::any(T()); };
  }
  return type;
}

}  // namespace detail

// Each type has one TypeInfo for the whole run, so callers can compare types by address.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = detail::Describe<T>();
  return type;
}

// Nearly every record has these, so they are compiled once.
extern template const TypeInfo& TypeOf<int>();
extern template const TypeInfo& TypeOf<std::string>();
extern template const TypeInfo& TypeOf<ParamDictionary>();

}  // namespace com::Vantrel::reflection
