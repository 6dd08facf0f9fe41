#pragma once

#include <filesystem>
#include <string>

#include "support/BuildFolders.h"

namespace support {

/// The path build/screens/NAME.png, with its folder made.
inline std::filesystem::path ScreenFile(const std::string& name) {
  const auto folder = std::filesystem::path(SNUGLOAD_SOURCE_DIR) / "build" / "screens";
  create_directories(folder);
  return folder / (name + ".png");
}

}  // namespace support
