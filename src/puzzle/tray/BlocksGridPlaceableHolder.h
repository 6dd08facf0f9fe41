/*
 * Ties one tray slot to its piece, its draggable and its animation. The deck sets the
 * configuration first and the data second, then shows or hides the piece while the holder itself
 * stays.
 */
#pragma once

#include "core/Engine.h"
#include "puzzle/tray/BlocksGridPlaceable.h"

namespace com::Vantrel {

class RectTransformAnimator;
class TilesSpecialPresentation;

/// One slot of the tray.
class BlocksGridPlaceableHolder final : public Component {
 public:
  struct Config {
    BlocksGridPlaceable::Config placeableConfig = {};
  };

  struct References {
    Handle<BlocksGridPlaceable> placeable;
    Handle<RectTransformAnimator> tileSlotAnimator;
    Handle<Draggable> draggable;
    Handle<TilesSpecialPresentation> specialPresentation;
  };

  struct Data {
    int id = 0;
    CellArray blocksArrangement = {};
  };

  struct State {
    Data data;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  BlocksGridPlaceable& placeable() const { return *_references.placeable; }
  Draggable& draggable() const { return *_references.draggable; }

  /// With the origin by rows, as the hints use it.
  BlockPlacementData blockPlacementData() const;
  // This is the piece's transform, not the holder's, which the deck uses to position the slot.
  Transform& GetPosition() const { return placeable().transform(); }
  // Looks at the piece's own switch, so a tray that is merely made transparent still counts its
  // pieces as enabled.
  bool IsEnabled() const { return placeable().object().isActiveSelf(); }

  void SetConfig(const Config& config);
  void OnConfigSet();
  /// Builds the piece and pops it in.
  void SetData(Data data);
  // Starts from the piece's current cells, so a flip or rotation is kept, and the slot animation
  // is not played again.
  void Refresh() { placeable().Refresh(); }

  void TogglePlaceable(bool shown) { placeable().object().SetActive(shown); }
  void EnablePlaceable() { TogglePlaceable(true); }
  void DisablePlaceable() { TogglePlaceable(false); }

 private:
  void SetPlaceable();

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
