/*
 * Holds a flag for a full board and a status, which other parts can read but not write. Both are
 * rewritten when the validator reports a change. After a `Reset`, the dependencies come first and
 * `Setup` second.
 */
#pragma once

#include "core/Engine.h"
#include "puzzle/IBlockGridComponent.h"
#include "puzzle/rules/BlocksGridValidator.h"

namespace com::Vantrel {

class BlocksGridPlaceableDeck;

/// Knows whether the board is full, from the moment a change of the board returns.
class BlocksGridGameStateObserver final : public Component,
                                          public IBlockGridComponent,
                                          public IBlockGridComponentSet<BlocksGridValidator&> {
 public:
  enum class Status { Default, playable };
  BOOST_DESCRIBE_NESTED_ENUM(Status, Default, playable)

  struct Config {
    // A result rather than a setting: false after `Reset`, then recomputed at each reported
    // change.
    bool isGridFull = false;
  };

  struct State {
    Handle<BlocksGridValidator> gridValidator;
    Handle<BlocksGridPlaceableDeck> placeableDeck;
    // Already playable before the first change is reported.
    Status status = Status::playable;
  };

  const Config& config() const { return _config; }
  const State& state() const { return _state; }

  void Reset() override;
  void SetDependency(BlocksGridValidator& validator) override { _state.gridValidator = validator; }
  void SetDependency(BlocksGridPlaceableDeck& deck);
  void Setup() override;

 private:
  void OnGridStateChanged(const CellMap& previous, const CellMap& current, StateUpdateEvent event);

  Config _config;
  State _state;
};

}  // namespace com::Vantrel
