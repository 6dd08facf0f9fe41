/*
 * Reads the numbered level files into one shared catalogue, in the order of their numbers. The
 * sub-levels look up shapes, cell profiles, lid sets and the config database in the content, so
 * those must be there first.
 */
#include <algorithm>

#include "scene/assets/Assets.h"
#include "scene/assets/content/Readers.h"

namespace com::Vantrel {
namespace {

int CountLevelFiles(const Assets& assets) {
  std::error_code ignored;
  // With an error code, a folder that cannot be opened gives an empty iterator instead of an
  // exception. The count is then 0, and the fixed number of main levels decides.
  const std::filesystem::directory_iterator files(assets.folder() / "levels", ignored);
  return static_cast<int>(std::ranges::count(files, ".json", [](const auto& file) { return file.path().extension(); }));
}

BlocksGridLevelGroup ReadGroup(const AssetNode& file, const Content& content) {
  file.AllowOnly({"groupName", "subLevels"});
  BlocksGridLevelGroup group{file.Get<std::string>("groupName", "")};
  for (const AssetNode& node : file["subLevels"].Items()) group.subLevels.push_back(ReadLevel(node, content));
  // The progression rules read the first and last board of each main level, so none may be empty.
  if (group.subLevels.empty()) file["subLevels"].Fail("must have a sub-level");
  return group;
}

}  // namespace

// Indices count from 0 and file names from 1: index 0 gives levels/01.json and index 11 gives
// levels/12.json.
std::string LevelFileName(int mainLevel) { return fmt::format("levels/{:02}.json", mainLevel + 1); }

AllGridLevelsDataRef ReadCatalogue(const Assets& assets, const Content& content) {
  // Reading as many numbers as there are files makes a gap in the numbering show as a missing file.
  const int count = std::max(CountLevelFiles(assets), AllGridLevelsData::kMainLevelCount);
  AllGridLevelsData catalogue;
  for (int index = 0; index < count; ++index) {
    catalogue.levels.push_back(ReadGroup(assets.File(LevelFileName(index)), content));
  }
  return std::make_shared<const AllGridLevelsData>(std::move(catalogue));
}

}  // namespace com::Vantrel
