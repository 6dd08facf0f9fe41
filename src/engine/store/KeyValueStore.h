#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Event.h"

namespace engine {

/// The player's saved state: integers and texts by key. A value of the other kind reads as absent.
/// This class keeps them in memory; a subclass gives them somewhere to last.
class KeyValueStore {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  explicit KeyValueStore(Values values = {}) : _values(std::move(values)) {}
  virtual ~KeyValueStore() = default;

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  const Values& values() const { return _values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Makes the values last. Does nothing when nothing changed; after a failed write the next flush tries again.
  void Flush();

  /// Why what the player does is not kept, in words for them; empty while flushes keep it. A flush that cannot write
  /// sets it, and one that writes clears it.
  const std::string& flushFailure() const { return _flushFailure; }
  /// Raised when `flushFailure` changes: once for each cause of failure, not at each flush that fails, and once more
  /// when a flush writes again.
  const Event<>& FlushFailureChanged() const { return _flushFailureChanged; }

 protected:
  /// Empty when the values were written; otherwise why not, as `flushFailure` gives it.
  virtual std::string Write(const Values&) { return {}; }

 private:
  void Set(std::string_view key, Value value);

  Values _values;
  bool _changed = false;
  std::string _flushFailure;
  Event<> _flushFailureChanged;
};

/// The running game's store.
KeyValueStore& Store();

}  // namespace engine
