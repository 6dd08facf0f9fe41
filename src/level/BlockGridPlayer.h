#pragma once

#include <memory>
#include <vector>

#include "analytics/GameplayAnalytics.h"
#include "core/bus/GlobalMessageSystem.h"
#include "engine/tween/Tween.h"
#include "level/LevelMessages.h"
#include "level/LevelPosition.h"
#include "puzzle/model/BlocksGridData.h"

namespace com::Vantrel {

class EarthQuake;
class FeatureUnlockPreviewWidget;
class Gameplay;
class LevelMovesCounter;
class ManHoleLidDragManager;
class SpecialBlocksGridController;
class SubLevelProgressionBarManager;
class TruckSetup;

/// The level loader. It prepares the sub-level at the saved position, drives the board in, and fills the tray once the
/// board has arrived. The board of a man-hole level waits until the lids are on.
class BlockGridPlayer final : public Component, public IMessageHandler<ResetLevelMessage> {
 public:
  struct References {
    Handle<BlockGridController> controller;
    Handle<Transform> boardContainer;
    Handle<Gameplay> gameplay;
    Handle<LevelMovesCounter> levelMovesCounter;
    Handle<engine::Text> levelIndextxt;
    Handle<SceneObject> infoText;  ///< shown on the very first sub-level only
    Handle<SubLevelProgressionBarManager> progressionBarManager;
    Handle<FeatureUnlockPreviewWidget> featureUnlockPreviewWidget;
    Handle<SpecialBlocksGridController> specialBlocksGridController;
    Handle<TruckSetup> truckSetup;
    Handle<EarthQuake> earthquakeManager;
    Handle<PowerupController> powerupController;
    Handle<SceneObject> manholeParent;
    Handle<engine::Canvas> bgCanvas;
  };

  struct State {
    BlocksGridDataRef data;  ///< the board of the latest load
    /// Every set of lids made so far. A load hides the earlier ones.
    std::vector<Handle<ManHoleLidDragManager>> manHoleLidDragManagers;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }

  void ResetLevel();
  /// The same sub-level again where the board stands: no lids, no drive and no popup.
  void RetryLevelFromLosePopup();
  /// The same at the player's wish. Does nothing once the game is over.
  void RetryLevel();
  void ResetLevelAfterManHoleFilled();
  void HandleMessage(const ResetLevelMessage& message) override;
  void SetLevelText(int number);

  /// Loads the latest board again on its own, as level 1.
  void ResetLevelTargetLevelDirectly();
  /// Makes that main level the one that loads next.
  void OnUnlockButtonClick(int unlockLevel);
  void OnLevelWin();
  /// Sets the board up for the level after a second.
  engine::Routine StartCoroutine(BlocksGridDataRef level);

 private:
  void OnEnable() override;
  void OnDisable() override;

  BlockGridController& board() const { return *_references.controller; }
  FeatureUnlockPreviewWidget& preview() const { return *_references.featureUnlockPreviewWidget; }

  LevelPosition SelectSavedLevel();
  void ShowPosition(LevelPosition position);
  void ShowUnlockProgress(int level);

  void PrepareBoard();
  void HideLids();
  void AddLids();
  void SetUpEarthquake();
  void StartAnalytics();

  engine::Tween SlideBoardTo(float y, float seconds);
  void WaitForLids();
  void DriveIn();
  void OnBoardArrived(int level);
  void FillTray();
  void PlayBoardInAnimations();
  void AnnounceUnlockedBox(int level);

  References _references;
  State _state;
  std::unique_ptr<GameplayAnalytics> _analytics;
};

}  // namespace com::Vantrel
