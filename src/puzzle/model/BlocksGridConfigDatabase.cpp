/*
 * Supplies the attribute settings that new cells are set up with, and the list of shapes that
 * pieces can take.
 */
#include "puzzle/model/BlocksGridConfigDatabase.h"

#include <algorithm>
#include <iterator>

#include "puzzle/model/BlockDataExtensions.h"

namespace com::Vantrel {

std::vector<AttributeSettingsRef> BlocksGridConfigDatabase::defaultAttributSettings() const {
  // Each call makes new objects, so settings from two calls must be matched by identity, not by
  // pointer.
  return {std::make_shared<const IndustructableBlockSettings>(blockAttributes.industructableSettings),
          std::make_shared<const WoodenBlockSettings>(blockAttributes.woodenSettings)};
}

AttributeSettingsRef BlocksGridConfigDatabase::TryGetIAttributeSettings(const IdentityRef& identity) const {
  for (const AttributeSettingsRef& settings : defaultAttributSettings()) {
    if (settings->identity == identity) return settings;
  }
  return nullptr;
}

std::vector<CellArray> BlocksGridConfigDatabase::GetPlaceableDataList(
    std::span<const BlocksGridPlaceableTemplateRef> toExculde) const {
  std::vector<CellArray> all;
  for (const BlocksGridPlaceableTemplateRef& shape : shapesTemplates) {
    // Templates are compared by pointer, so an equal shape held in another object is not excluded.
    if (std::ranges::count(toExculde, shape) > 0) continue;
    // The first variation shares its cells with the argument, so without the copy the caller would
    // hold the template's own cells.
    std::ranges::move(BlockDataExtensions::GetVariations(shape->blocksData.Copy()), std::back_inserter(all));
  }
  return all;
}

}  // namespace com::Vantrel
