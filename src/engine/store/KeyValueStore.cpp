/*
 * Reads answer from the map in memory, and edits touch only that map and `_changed`, the flag that
 * `Flush` consults before it hands the whole map to `Write`.
 */
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

template <class T>
const T* Find(const KeyValueStore::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(_values, key);
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(_values, key);
  return value ? *value : std::string(fallback);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changed = true;
}

void KeyValueStore::DeleteAll() {
  if (!_values.empty()) _changed = true;
  _values.clear();
}

void KeyValueStore::Flush() {
  if (!_changed) return;
  std::string failure = Write(_values);
  _changed = !failure.empty();
  // The same outcome twice raises nothing: flushes that give "full", "full" and then an empty text
  // raise at the first and the third.
  if (failure == _flushFailure) return;
  _flushFailure = std::move(failure);
  _flushFailureChanged.Raise();
}

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  // Setting an equal value of the same kind leaves the flag alone, so it causes no write.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed = true;
}

}  // namespace engine
