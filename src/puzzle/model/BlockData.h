#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "puzzle/model/AttributeState.h"
#include "puzzle/model/BlockDataProfile.h"
#include "puzzle/model/BlockEnums.h"

namespace com::Vantrel {

/// The id of no piece and of no solution slot.
inline constexpr int kNoGroup = -1;

/// One cell of a board or of a piece. Copies share their attribute states; a `Clone` does not.
/// Copying a cell without attributes allocates nothing.
class BlockData {
 public:
  enum class State { Empty, Highlight, Occupied, Disabled };
  BOOST_DESCRIBE_NESTED_ENUM(State, Empty, Highlight, Occupied, Disabled)

  struct Attribute {
    IdentityRef identity;
    std::shared_ptr<IAttributeState> state;
  };

  /// A cell with everything else at its default.
  static BlockData Empty(engine::Vec2i coordinates = {0, 0});

  /// The piece that covers the cell, so `kNoGroup` unless it is occupied.
  int groupId() const { return state == State::Occupied ? _groupId : kNoGroup; }
  void SetGroupId(int id) { _groupId = id; }

  /// The piece that covers the cell in the level's solution, so `kNoGroup` for a hole.
  int solutiongroupID() const { return state == State::Disabled ? kNoGroup : _solutiongroupID; }
  void SetSolutiongroupID(int id) { _solutiongroupID = id; }

  bool IsOccupied() const { return state == State::Occupied; }
  /// Whether a piece may be put on it.
  bool IsOpen() const { return state == State::Empty || state == State::Highlight; }
  BlockData WithState(State newState) const;

  std::span<const IdentityRef> attributesIds() const;
  bool HasAttribute(const IdentityRef& identity) const;
  bool AreAttributesInitilized() const { return _attributeStates.has_value(); }
  std::span<const Attribute> attributeStates() const;
  /// Null when the cell has no state for that attribute.
  IAttributeState* FindAttributeState(const IdentityRef& identity) const;

  /// Makes a state for each of the settings that the cell names and has no state for yet.
  void TryInitilizeAttributeStates(std::span<const AttributeSettingsRef> settings);
  /// Lets each attribute decide what clearing does to the cell. A cell without any becomes empty.
  BlockData& ApplyAttributeChangesOnClear();

  /// A copy with fresh attribute states, and with neither the seal nor the block type.
  BlockData Clone() const;
  std::int32_t GetHashCode() const;

  /// The solution id, the seal and the block type do not count.
  bool operator==(const BlockData& other) const;

  engine::Vec2i coordinates{0};
  bool isSealed = false;  ///< placed by a hint, and never lifted by the player
  State state = State::Empty;
  DeckBlockType blockType = DeckBlockType::None;
  BlockDataProfileRef profile;
  std::optional<std::vector<IdentityRef>> attributeIdenties;

 private:
  bool HasSameAttributeIds(const BlockData& other) const;
  bool HasSameAttributeStates(const BlockData& other) const;

  int _groupId = 0;
  int _solutiongroupID = 0;
  std::optional<std::vector<Attribute>> _attributeStates;
};

}  // namespace com::Vantrel
