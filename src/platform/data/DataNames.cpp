/*
 * Joins the font's name to the given data folder, and leaves the icon's path to PictureFile.
 */
#include "platform/data/DataNames.h"

#include "platform/pictures/PictureFiles.h"

namespace platform {

std::filesystem::path FontFile(const std::filesystem::path& dataFolder) { return dataFolder / "font.otf"; }

std::filesystem::path IconFile(const std::filesystem::path& dataFolder) {
  return PictureFile(dataFolder, "app/icon", 1);
}

}  // namespace platform
