#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Describe.h"
#include "engine/system/Calendar.h"

namespace com::Vantrel {

class ParamDictionary;

/// An enumeration value that is sent as itself, not as its name.
struct EnumValue {
  template <class Enum>
  static EnumValue Of(Enum value) {
    return {engine::TypeName<Enum>(), static_cast<int>(value)};
  }

  std::string_view typeName;
  int number;

  bool operator==(const EnumValue&) const = default;
};

using NullValue = std::monostate;
using NestedParams = std::shared_ptr<const ParamDictionary>;

/// What an analytics service accepts under a key.
using ParamValue = std::variant<NullValue, std::string, int, float, bool, engine::LocalTime, EnumValue, NestedParams>;

/// Parameters by key, in insertion order. One is built and copied for every drag movement and holds a few dozen keys,
/// so it is a flat list: a hash table would cost more than it saves.
class ParamDictionary {
 public:
  using Entry = std::pair<std::string, ParamValue>;

  ParamDictionary() = default;
  ParamDictionary(std::initializer_list<Entry> entries);

  /// Throws `std::invalid_argument` when the key is already there.
  void Add(std::string_view key, ParamValue value);
  void AddAll(ParamDictionary other);

  /// A key that is already there keeps its place.
  void Set(std::string_view key, ParamValue value);
  void SetAll(const ParamDictionary& other);

  /// Null when the key is absent.
  const ParamValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// The fallback when the key is absent or holds another kind of value.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }

  void Reserve(std::size_t capacity);
  void Clear();

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return begin() + size(); }

 private:
  Entry* FindEntry(std::string_view key);

  std::vector<Entry> _entries;
};

}  // namespace com::Vantrel
