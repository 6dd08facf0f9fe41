/*
 * Gives a test a folder of its own on disk, with shortcuts to read and write files in it by name.
 * The constructor makes it and the destructor removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/store/Files.h"

namespace support {

/// An empty folder that goes, with all that is in it, when this does.
class TemporaryFolder final {
 public:
  TemporaryFolder() {
    // mkdtemp overwrites the X's in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "snugload-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
    _path = pattern;
  }
  // A copy would remove the same folder a second time.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { remove_all(_path); }

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  std::optional<std::string> Read(const std::string& name) const { return engine::ReadFile(_path / name); }
  // The stream is a temporary, so the file is closed before this returns.
  void Write(const std::string& name, std::string_view bytes) const { std::ofstream(_path / name) << bytes; }

 private:
  std::filesystem::path _path;
};

}  // namespace support
