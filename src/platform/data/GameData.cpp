#include "platform/data/GameData.h"

#include "platform/data/DataNames.h"
#include "platform/data/FileChecks.h"
#include "platform/pictures/PictureFiles.h"

namespace platform {

GameData::GameData(std::filesystem::path folder)
    : _folder(std::move(folder)), _sprites(LoadSprites(_folder)), _font(FontFile(_folder)) {
  // A missing sound is refused by the asset that names it.
  std::error_code ignored;
  for (const auto& sound : std::filesystem::directory_iterator(_folder / "sounds", ignored)) {
    if (sound.path().extension() == ".wav") CheckWav(sound);
  }
}

}  // namespace platform
