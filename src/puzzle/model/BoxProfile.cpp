/*
 * Looks up a box's artwork by variant, in two numberings: the profile's own lookups give null for
 * a missing entry, those of Boxdata throw.
 */
#include "puzzle/model/BoxProfile.h"

#include <stdexcept>

namespace com::Vantrel {
namespace {

engine::SpriteRef EntryNumberedAs(BoxType type, const std::vector<engine::SpriteRef>& sprites) {
  // In a list of two sprites, `Type_A` gets entry 1, while `Type_B` asks for entry 2 and gets
  // null.
  const std::size_t index = type == BoxType::Type_A ? 1 : type == BoxType::Type_B ? 2 : 0;
  return index < sprites.size() ? sprites[index] : nullptr;
}

template <class T>
const T& Variant(const BoxProfileRef& profile, std::vector<T> BoxProfile::*variants, BoxType type) {
  if (!profile) throw std::logic_error("The shape has no box profile");
  // Here `Type_A` shares entry 0 with `None`, and `at` throws when the list is too short. The
  // result refers into the profile's list, so it must not outlive the profile.
  return ((*profile).*variants).at(type == BoxType::Type_B ? 1 : 0);
}

}  // namespace

engine::SpriteRef BoxProfile::GetSpriteForAnimate(BoxType type) const { return EntryNumberedAs(type, boxSprites); }

engine::SpriteRef BoxProfile::GetElementsSprite(BoxType type) const { return EntryNumberedAs(type, boxElements); }

const engine::Template& Boxdata::GetBox(BoxType type) const {
  return Variant(boxProfile, &BoxProfile::boxPrefabVariants, type);
}

engine::SpriteRef Boxdata::GetBoxElement(BoxType type) const {
  return Variant(boxProfile, &BoxProfile::boxElements, type);
}

engine::SpriteRef Boxdata::GetSprite(BoxType type) const { return Variant(boxProfile, &BoxProfile::boxSprites, type); }

}  // namespace com::Vantrel
