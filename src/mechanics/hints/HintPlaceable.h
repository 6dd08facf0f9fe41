#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/Engine.h"
#include "mechanics/hints/BoxFlights.h"
#include "mechanics/hints/HintSearch.h"

namespace com::Vantrel {

class BlocksGridPlaceableDeck;
class BlocksGridPlaceableGenerator;
class BlocksGridValidator;
class IMissionAnalytics;
class LevelMovesCounter;

/// Flies a box from the tray to a place that the level's solution has for it, and flies boxes back. A hinted box is
/// sealed and costs its move when it lands. An `index` is a piece's id.
class HintPlaceable final : public Component {
 public:
  using Entry = BlocksGridPlaceableTemplateModifier;

  struct Config {
    Vec2 endPos{0};  ///< where boxes fly back to, in the rules engine's space
  };

  struct References {
    Handle<LevelMovesCounter> movesCounter;
    Handle<BlocksGridValidator> gridValidator;
    Handle<BlocksGridPlaceableDeck> placeableDeck;
    Template imageTemplate;
  };

  explicit HintPlaceable(IMissionAnalytics& analytics) : _analytics(analytics) {}

  Config& config() { return _config; }
  References& references() { return _references; }

  /// The hint that players get: a random box of the tray goes exactly onto a slot of its own shape, and what lies
  /// there comes back (`BlocksGridValidator::PlaceBackOccupiedBlocks`).
  void PlaceRandomBox();
  /// A box whose cells are no longer free when it lands returns to the tray, and costs nothing.
  void HandlePlacement(int index, Vec2i pos, const BlockPlacementData& data,
                       std::span<const BlockData> blocksToClear = {});

  /// Flies the picture from a world point towards the tray, then calls `onComplete` if there is one.
  void SetupTheAnimatedImage(SpriteRef sprite, Vec2 startPoint, std::function<void()> onComplete, bool canshake);
  /// Removes every picture that is in the air, so that none of them lands. For when the board is set up again.
  void CancelFlights() { _flights.CancelAll(); }

  /// The slots of all entries of the same kind of shape, in any orientation.
  static std::vector<int> GetAllSolutionIDList(const Entry& hintEnabledGoingToPlaceBlock,
                                               const std::vector<Entry>& tempModifierList);
  static bool IsValidGridPos(std::optional<Vec2i> pos) { return pos && pos->x >= 0 && pos->y >= 0; }

  // Hints for one chosen box, for a control of their own, which the game does not have: nothing in play calls them.
  // They match slots by kind alone and report nothing.

  void OnHintButtonTapped(int index);
  /// Falls back on clearing the box's own slot.
  void OnHintButtonTappedUnOptimized(int index);
  /// Always onto the box's own slot.
  void OnButtonTapped(int index);
  void OnDebrisButtonTapped() const;

 private:
  enum class Landing { Logged, Quiet };

  BlocksGridValidator& board() const { return *_references.gridValidator; }
  BlocksGridPlaceableDeck& tray() const { return *_references.placeableDeck; }
  BlocksGridPlaceableGenerator& generator() const;

  void ReportHint() const;
  std::vector<int> PiecesToHint() const;
  BlockPlacementData TaggedPiece(int index) const;
  HintSearch SearchFor(int index);
  void EndDragOf(int index);
  std::optional<HintTarget> FindRoom(int index, HintSearch& search) const;
  std::optional<HintTarget> MakeRoom(int index, HintSearch& search, const BlockPlacementData& data);
  std::optional<HintTarget> FindAmongSameKind(int index, HintSearch& search) const;
  /// Lifts whatever lies on that piece's slot. The lifted pieces are still to be flown back.
  std::optional<HintTarget> ClearOwnSlot(int index);

  void Send(int index, Vec2i pos, const BlockPlacementData& data, std::span<const BlockData> blocksToClear,
            Landing landing);
  void Land(int index, Vec2i pos, const BlockPlacementData& data, Landing landing);
  void TurnBack(int index, Vec3 placeOnBoard);
  float ScaleOnBoard() const;
  float ScaleInTray(int index) const;
  void Launch(BoxFlights::Flight flight);

  IMissionAnalytics& _analytics;
  Config _config;
  References _references;
  BoxFlights _flights;
};

}  // namespace com::Vantrel
