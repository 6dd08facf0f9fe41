#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/draw/SpriteLibrary.h"
#include "platform/data/GameData.h"
#include "support/HeadlessGame.h"

namespace support {

/// A copy of the game's data that a test may spoil. The pictures stay the real ones.
class ScratchData final {
 public:
  using Json = nlohmann::ordered_json;

  ScratchData() {
    namespace fs = std::filesystem;
    std::string pattern = fs::temp_directory_path() / "snugload-data-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _folder = pattern;
    for (const fs::path& entry : fs::directory_iterator(DataFolder())) {
      if (entry.filename() != "art") fs::copy(entry, _folder / entry.filename(), fs::copy_options::recursive);
    }
  }
  ScratchData(const ScratchData&) = delete;
  ~ScratchData() { std::filesystem::remove_all(_folder); }

  const std::filesystem::path& folder() const { return _folder; }

  static const engine::SpriteLibrary& sprites() { return Data().sprites(); }

  /// Sets the value at a JSON pointer, as in "/subLevels/0/movesInLevel".
  void Set(const std::string& file, const std::string& pointer, const std::string& value) const {
    Json root = Json::parse(std::ifstream(_folder / file));
    root[Json::json_pointer(pointer)] = Json::parse(value);
    std::ofstream(_folder / file) << root;
  }

  void Remove(const std::string& file) const { std::filesystem::remove(_folder / file); }

 private:
  std::filesystem::path _folder;
};

}  // namespace support
