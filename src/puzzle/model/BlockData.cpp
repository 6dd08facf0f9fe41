/*
 * Implements a board cell whose attributes can delay or prevent its clearing. The identities say
 * which attributes a cell has, and `TryInitilizeAttributeStates` builds a state object for each
 * one that has matching settings; `ApplyAttributeChangesOnClear` then runs the cell through those
 * states. Plain copies of a cell share the state objects, so wear on one shows in the other, and
 * `Clone` is what separates them. Comparison looks at the contents of the states, not at their
 * addresses.
 */
#include "puzzle/model/BlockData.h"

#include <algorithm>

#include "engine/base/Describe.h"
#include "engine/base/Errors.h"

namespace com::Vantrel {
namespace {

// The arithmetic is unsigned so that overflow wraps instead of being undefined. A first item that
// hashes to 5 gives 17 * 23 + 5 = 396.
constexpr std::uint32_t kHashSeed = 17;
constexpr std::uint32_t kHashFactor = 23;

template <class Kind, class Base>
bool Is(const Base& object) {
  return dynamic_cast<const Kind*>(&object) != nullptr;
}

// A new kind of settings needs a branch here and one in `NewStateLike`, or initialising and
// cloning such cells throws.
std::shared_ptr<IAttributeState> NewStateFor(const IAttributeSettings& settings) {
  if (Is<WoodenBlockSettings>(settings)) return std::make_shared<WoodenAttributeState>();
  if (Is<IndustructableBlockSettings>(settings)) return std::make_shared<IndustructableAttributeState>();
  throw engine::NotImplementedError("No attribute state for settings of type: " + engine::TypeName(typeid(settings)));
}

std::shared_ptr<IAttributeState> NewStateLike(const IAttributeState& state) {
  if (Is<WoodenAttributeState>(state)) return std::make_shared<WoodenAttributeState>();
  if (Is<IndustructableAttributeState>(state)) return std::make_shared<IndustructableAttributeState>();
  throw engine::NotImplementedError("Clone not implemented for state type: " + engine::TypeName(typeid(state)));
}

std::shared_ptr<IAttributeState> Initialised(std::shared_ptr<IAttributeState> state,
                                             const IAttributeSettings& settings) {
  state->InitilizeState(settings);
  return state;
}

std::optional<int> HealthOf(const IAttributeState& state) {
  const auto* wooden = dynamic_cast<const WoodenAttributeState*>(&state);
  return wooden ? std::optional(wooden->health()) : std::nullopt;
}

// `typeid` on a reference yields the object's actual class. Two indestructible states both have no
// health and so are alike, while wood at 2 and wood at 1 is not.
bool AreAlike(const IAttributeState& x, const IAttributeState& y) {
  return typeid(x) == typeid(y) && HealthOf(x) == HealthOf(y);
}

}  // namespace

BlockData BlockData::Empty(engine::Vec2i coordinates) {
  BlockData cell;
  cell.coordinates = coordinates;
  return cell;
}

// The copy still points to the same attribute states as this cell.
BlockData BlockData::WithState(State newState) const {
  BlockData cell = *this;
  cell.state = newState;
  return cell;
}

std::span<const IdentityRef> BlockData::attributesIds() const {
  if (!attributeIdenties) return {};
  return *attributeIdenties;
}

bool BlockData::HasAttribute(const IdentityRef& identity) const {
  return std::ranges::count(attributesIds(), identity) > 0;
}

std::span<const BlockData::Attribute> BlockData::attributeStates() const {
  if (!_attributeStates) return {};
  return *_attributeStates;
}

// Null when there is no such state. The cell keeps ownership, and although the method is const,
// the caller can change the state through the pointer.
IAttributeState* BlockData::FindAttributeState(const IdentityRef& identity) const {
  const auto attributes = attributeStates();
  const auto found = std::ranges::find(attributes, identity, &Attribute::identity);
  return found == attributes.end() ? nullptr : found->state.get();
}

void BlockData::TryInitilizeAttributeStates(std::span<const AttributeSettingsRef> settings) {
  // The list exists from here on even if nothing is added, and equality tells an empty list from
  // an absent one.
  if (!_attributeStates) _attributeStates.emplace();
  for (const AttributeSettingsRef& setting : settings) {
    // Skipping states that exist makes a repeated call harmless: worn wood keeps its present
    // health.
    if (FindAttributeState(setting->identity) || !HasAttribute(setting->identity)) continue;
    _attributeStates->push_back({setting->identity, Initialised(NewStateFor(*setting), *setting)});
  }
}

BlockData& BlockData::ApplyAttributeChangesOnClear() {
  // Without attributes nothing can resist, so a single clear empties the cell.
  if (attributeStates().empty() || attributesIds().empty()) return *this = WithState(State::Empty);
  BlockData result = *this;
  for (const IdentityRef& identity : attributesIds()) {
    // Each attribute receives the result of the one before, so a cell emptied by wood stays empty
    // when an indestructible attribute follows. An identity without a state has no effect.
    if (IAttributeState* attribute = FindAttributeState(identity)) result = attribute->ProcessAttributeChange(result);
  }
  return *this = result;
}

// The clone starts afresh: wood that began at 3 and is worn to 1 has 3 again in the clone, and the
// seal and deck type are dropped.
BlockData BlockData::Clone() const {
  BlockData clone = *this;
  clone._groupId = groupId();
  clone._solutiongroupID = solutiongroupID();
  clone.isSealed = false;
  clone.blockType = DeckBlockType::None;
  if (!clone._attributeStates) return clone;
  for (Attribute& attribute : *clone._attributeStates) {
    // The copied list still shares its states with the source, so each is replaced by a new one.
    // The old state must have been initialised, since its setting is dereferenced.
    attribute.state = Initialised(NewStateLike(*attribute.state), *attribute.state->setting());
  }
  return clone;
}

std::int32_t BlockData::GetHashCode() const {
  std::uint32_t hash = kHashSeed;
  const auto add = [&]<class T>(const T& item) {
    hash = hash * kHashFactor + static_cast<std::uint32_t>(std::hash<T>()(item));
  };
  add(coordinates);
  add(state);
  add(groupId());
  add(solutiongroupID());
  if (profile) add(profile);
  for (const IdentityRef& identity : attributesIds()) add(identity);
  for (const Attribute& attribute : attributeStates()) {
    add(attribute.identity);
    if (const auto health = HealthOf(*attribute.state)) add(*health);
    if (const auto* setting = attribute.state->setting()) add(setting->identity);
  }
  return static_cast<std::int32_t>(hash);
}

// The seal and the deck type are not compared, so cells that differ only in those are equal.
bool BlockData::operator==(const BlockData& other) const {
  return coordinates == other.coordinates && state == other.state && profile == other.profile &&
         groupId() == other.groupId() && HasSameAttributeIds(other) && HasSameAttributeStates(other);
}

bool BlockData::HasSameAttributeIds(const BlockData& other) const {
  if (!attributeIdenties || !other.attributeIdenties) return !attributeIdenties && !other.attributeIdenties;
  return attributeIdenties->size() == other.attributeIdenties->size() &&
         std::ranges::all_of(*attributeIdenties, [&](const IdentityRef& id) { return other.HasAttribute(id); });
}

bool BlockData::HasSameAttributeStates(const BlockData& other) const {
  if (!_attributeStates || !other._attributeStates) return !_attributeStates && !other._attributeStates;
  if (_attributeStates->size() != other._attributeStates->size()) return false;
  // States are paired by identity, so their order in the two lists does not matter.
  return std::ranges::all_of(*_attributeStates, [&](const Attribute& attribute) {
    const IAttributeState* counterpart = other.FindAttributeState(attribute.identity);
    return counterpart && AreAlike(*attribute.state, *counterpart);
  });
}

}  // namespace com::Vantrel
