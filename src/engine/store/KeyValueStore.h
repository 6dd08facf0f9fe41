#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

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

 protected:
  /// False when the values could not be written.
  virtual bool Write(const Values&) { return true; }

 private:
  void Set(std::string_view key, Value value);

  Values _values;
  bool _changed = false;
};

/// The running game's store.
KeyValueStore& Store();

}  // namespace engine
