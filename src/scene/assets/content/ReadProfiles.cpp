/*
 * Reads the cell profiles and the block attributes into the content and its config database. One
 * shared profile object is entered by letter, by name and in the database's list, so the three
 * lead to the same data. Levels find their cell profiles by letter and take the default profile
 * and the attributes from the database, so this has to run before they are read.
 */
#include "scene/assets/Assets.h"
#include "scene/assets/content/Readers.h"

namespace com::Vantrel {
namespace {

/// What the popup that introduces an item or an attribute tells of it.
template <class Subject>
Subject ReadIntroduction(const AssetNode& node, IdentityRef identity) {
  // Any type with these five members can be filled here; fields that only one type has, such as an
  // item's sprite or the wooden count, are added by the caller.
  Subject subject;
  subject.identity = std::move(identity);
  subject.name = node["name"].As<std::string>();
  subject.description = node["description"].As<std::string>();
  subject.color = node["color"].As<Color>();
  subject.illustration = node["illustration"].As<SpriteRef>();
  return subject;
}

BlockItemProfileRef ReadItem(const AssetNode& node, IdentityRef identity) {
  node.AllowOnly({"name", "description", "color", "illustration", "sprite", "boxShadow"});
  auto item = ReadIntroduction<BlockItemProfile>(node, std::move(identity));
  item.sprite = node["sprite"].As<SpriteRef>();
  item.boxShadow = node["boxShadow"].As<SpriteRef>();
  return std::make_shared<const BlockItemProfile>(std::move(item));
}

BlockDataProfileRef ReadProfile(const AssetNode& node, const IdentityRef& identity) {
  node.AllowOnly({"letter", "sprite", "color", "itemProfile"});
  const auto item = node.Find("itemProfile");
  // An item gets the identity of the profile it belongs to, and a profile without an item holds
  // null.
  return std::make_shared<const BlockDataProfile>(identity->name, identity, node["sprite"].As<SpriteRef>(),
                                                  node["color"].As<Color>(),
                                                  item ? ReadItem(*item, identity) : nullptr);
}

void AssignLetter(const AssetNode& node, const BlockDataProfileRef& profile, Content& content) {
  const auto letter = node.As<std::string>();
  // Level files mark each cell with a single char, and the size counts bytes. A character that
  // takes several bytes in UTF-8 is therefore refused.
  if (letter.size() != 1) node.Fail("must be one character");
  // A letter already in the map is left as it was and reported by the false result, so a duplicate
  // cannot replace the earlier profile.
  if (!content.profilesByLetter.emplace(letter.front(), profile).second) node.Fail("is another profile's too");
}

BlockAttributes ReadAttributes(const AssetNode& file, Identities& identities) {
  file.AllowOnly({"indestructible", "wooden"});
  BlockAttributes attributes{
      ReadIntroduction<IndustructableBlockSettings>(file["indestructible"], identities.Named("indestructible")),
      ReadIntroduction<WoodenBlockSettings>(file["wooden"], identities.Named("wooden"))};
  // The node is kept so that a count below 1 fails at the number itself and not at the whole
  // attribute.
  const AssetNode initialCount = file["wooden"]["initialCount"];
  attributes.woodenSettings.initialCount = initialCount.As<int>();
  if (attributes.woodenSettings.initialCount < 1) initialCount.Fail("must be 1 or more");
  return attributes;
}

}  // namespace

void ReadProfiles(const Assets& assets, Content& content, BlocksGridConfigDatabase& database) {
  const AssetNode file = assets.File("cell_profiles.json");
  for (const auto& [name, node] : file.Members()) {
    // The letter, the name and the list must all get this same reference, since a second call of
    // ReadProfile would make a separate object.
    const BlockDataProfileRef profile = ReadProfile(node, content.identities.Named(name));
    AssignLetter(node["letter"], profile, content);
    content.profiles[name] = profile;
    database.allDataProfiles.push_back(profile);
  }
  // The tray's pieces need at least this one profile without an item.
  const AssetNode defaultProfile = file["default"];
  if (defaultProfile.Find("itemProfile")) defaultProfile.Fail("must not have an item");
  // The loop has entered each member of the file under its name, so this is the profile that was
  // just checked for an item.
  database.defaultBlockProfile = content.profiles.at("default");
  database.blockAttributes = ReadAttributes(assets.File("attributes.json"), content.identities);
}

}  // namespace com::Vantrel
