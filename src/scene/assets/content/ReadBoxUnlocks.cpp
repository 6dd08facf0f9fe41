/*
 * Reads the entries of box_unlocks.json into shared profiles and keeps the order of the file.
 */
#include "scene/assets/Assets.h"
#include "scene/assets/content/Readers.h"

namespace com::Vantrel {
namespace {

BoxUnlockPopupProfile ReadBoxUnlock(const AssetNode& node) {
  node.AllowOnly({"boxName", "description", "unlockLevel", "illustration", "BlockType"});
  const BoxUnlockPopupProfile profile{.description = node["description"].As<std::string>(),
                                      .unlockLevel = node["unlockLevel"].As<int>(),
                                      .illustration = node["illustration"].As<SpriteRef>(),
                                      .boxName = node["boxName"].As<std::string>(),
                                      .kind = node["BlockType"].As<DeckBlockType>()};
  // Levels count from 1 here, so 0 and negative numbers are refused. The failure is raised on the
  // number's own node, not on the whole entry.
  if (profile.unlockLevel < 1) node["unlockLevel"].Fail("must be 1 or more");
  return profile;
}

}  // namespace

std::vector<BoxUnlockPopupProfileRef> ReadBoxUnlocks(const Assets& assets) {
  std::vector<BoxUnlockPopupProfileRef> profiles;
  for (const AssetNode& node : assets.File("box_unlocks.json").Items()) {
    // Each profile is checked before it is shared, and as it is shared as const, holders of the
    // reference cannot change it.
    profiles.push_back(std::make_shared<const BoxUnlockPopupProfile>(ReadBoxUnlock(node)));
  }
  return profiles;
}

}  // namespace com::Vantrel
