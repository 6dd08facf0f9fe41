/*
 * Loads the game's content step by step into one object, in an order that follows what each step
 * needs. Profiles and shapes come first, the shared databases are built from them, and the
 * catalogue comes last because its reader is given the content filled so far.
 */
#include "scene/assets/Content.h"

#include <ranges>

#include "scene/assets/content/Readers.h"
#include "scene/mechanics/LidSets.h"

namespace com::Vantrel {
namespace {

// A map is walked by key, so the values come out sorted by name.
template <class T>
std::vector<T> ValuesOf(const Content::ByName<T>& byName) {
  const auto values = std::views::values(byName);
  return {values.begin(), values.end()};
}

}  // namespace

Content LoadContent(const Assets& assets) {
  Content content;
  BlocksGridConfigDatabase database;
  ReadProfiles(assets, content, database);
  ReadShapes(assets, content);
  database.shapesTemplates = ValuesOf(content.shapes);
  // The database is moved into a const object here, so it has to be complete by now, shapes
  // included.
  content.configDatabase = std::make_shared<const BlocksGridConfigDatabase>(std::move(database));

  content.unlockProfiles = ReadBoxUnlocks(assets);
  content.gameConfig =
      std::make_shared<const GameConfigDataBase>(ValuesOf(content.boxProfiles), content.unlockProfiles);

  content.lidSets = LoadLidSets(assets);
  content.catalogue = ReadCatalogue(assets, content);
  return content;
}

}  // namespace com::Vantrel
