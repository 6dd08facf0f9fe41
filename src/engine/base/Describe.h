#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace engine {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, value)` for each value of the enum, in declared order.
template <DescribedEnum Enum, class Visit>
void ForEachEnumerator(Visit&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto enumerator) { visit(std::string_view(enumerator.name), enumerator.value); });
}

/// Calls `visit(name, pointerToMember)` for each described field, inherited ones first.
template <DescribedRecord Record, class Visit>
void ForEachField(Visit&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<Record, mod_any_access | mod_inherited>>(
      [&](auto field) { visit(std::string_view(field.name), field.pointer); });
}

/// A value without a name gives its number.
template <DescribedEnum Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(value));
}

template <DescribedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  std::optional<Enum> found;
  ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
    if (name == text) found = value;
  });
  return found;
}

/// The type's own name, without namespaces or enclosing classes.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = TypeName(typeid(T));
  return name;
}

}  // namespace engine
