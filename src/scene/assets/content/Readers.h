#pragma once

#include "scene/assets/AssetNode.h"
#include "scene/assets/Content.h"

// Each reader adds to the content, and may rely on what those above it have added.

namespace com::Vantrel {

/// Fills `profiles` and `profilesByLetter`, and the database's profiles and attributes.
void ReadProfiles(const Assets& assets, Content& content, BlocksGridConfigDatabase& database);

/// Fills `shapes` and `boxProfiles`.
void ReadShapes(const Assets& assets, Content& content);

std::vector<BoxUnlockPopupProfileRef> ReadBoxUnlocks(const Assets& assets);

/// One sub-level. Needs all of the content but the catalogue.
BlocksGridDataRef ReadLevel(const AssetNode& node, const Content& content);

AllGridLevelsDataRef ReadCatalogue(const Assets& assets, const Content& content);

/// The file of a main level, by its index.
std::string LevelFileName(int mainLevel);

}  // namespace com::Vantrel
