/*
 * Remembers the last board update it was handed, each one replacing the one before, until Reset
 * drops it.
 */
#pragma once

#include <optional>

#include "level/IGameplayComponent.h"
#include "level/tracking/PlayRecord.h"
#include "puzzle/BlockGridController.h"

namespace com::Vantrel {

/// Keeps the latest update of the board.
class GameplayTracker final : public Component, public IGameplayComponent {
 public:
  using CurrentData = PlayRecord;

  struct State {
    // Empty until the first board change after creation or Reset, so readers must check it before
    // use.
    std::optional<BlockGridController::UpdatedData> blockGridUpdateData;
  };

  const State& state() const { return _state; }

  void Reset() override { _state = {}; }
  void Setup() override {}
  void OnBlockGridStateChanged(const BlockGridController::UpdatedData& data) { _state.blockGridUpdateData = data; }

 private:
  State _state;
};

}  // namespace com::Vantrel
