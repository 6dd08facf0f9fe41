#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Engine.h"

namespace com::Vantrel {

/// Where the resource store keeps its amounts between launches.
class ResourceDBBase : public Component {
 public:
  using Amounts = std::vector<std::pair<std::string, int>>;

  struct Config {
    std::string keyPrefix = {};
  };

  /// What `LoadResource` gives for a key without an amount.
  static constexpr int kAbsent = -1;

  Config& config() { return _config; }
  std::string GetPrefixedKey(std::string_view key) const { return _config.keyPrefix + std::string(key); }

  void SaveResource(std::string key, int value) { SaveResources({{std::move(key), value}}); }
  /// In one write, so that either all of the amounts last or none.
  virtual void SaveResources(const Amounts& amounts) = 0;
  virtual int LoadResource(std::string_view key) const = 0;
  virtual void DeleteResource(std::string_view key) = 0;
  virtual bool ResourceExists(std::string_view key) const = 0;
  virtual void ClearAllResources() = 0;

  virtual void Initialize() {
    if (_config.keyPrefix.empty()) _config.keyPrefix = "Resource_";
  }

 private:
  Config _config;
};

}  // namespace com::Vantrel
