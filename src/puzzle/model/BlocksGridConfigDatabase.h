#pragma once

#include <memory>
#include <span>
#include <vector>

#include "puzzle/model/BlocksGridPlaceableTemplate.h"

namespace com::Vantrel {

/// What all boards are made of.
struct BlocksGridConfigDatabase {
  std::vector<BlocksGridPlaceableTemplateRef> shapesTemplates;
  std::vector<BlockDataProfileRef> allDataProfiles;
  BlockDataProfileRef defaultBlockProfile;
  BlockAttributes blockAttributes;

  const BlockDataProfileRef& baseHighlightFXProfile() const { return defaultBlockProfile; }

  /// Copies, indestructible before wooden: the order in which a cell's states are made.
  std::vector<AttributeSettingsRef> defaultAttributSettings() const;
  /// Null when no attribute has that identity.
  AttributeSettingsRef TryGetIAttributeSettings(const IdentityRef& identity) const;

  /// Every turn and mirror image of every shape but the excluded ones.
  std::vector<CellArray> GetPlaceableDataList(std::span<const BlocksGridPlaceableTemplateRef> toExculde) const;
};
using BlocksGridConfigDatabaseRef = std::shared_ptr<const BlocksGridConfigDatabase>;

}  // namespace com::Vantrel
