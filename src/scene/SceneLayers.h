#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// The fixed frame of the scene, which the builders fill. The order of these objects is the order in which their
/// components are created and drawn, whatever the order of the builders.
struct SceneLayers {
  explicit SceneLayers(SceneObject& root);

  SceneObject& services;
  SceneObject& bus;
  SceneObject& feedback;
  SceneObject& pool;
  SceneObject& resourceStore;
  SceneObject& gameManager;
  SceneObject& missionLogger;
  SceneObject& analyticsDispatcher;
  SceneObject& adManager;
  SceneObject& popupSystem;
  SceneObject& otherServices;  ///< always active

  SceneObject& canvas;
  SceneObject& screens;  ///< the four begin inactive, until the screen manager opens them
  SceneObject& loadingScreen;
  SceneObject& menuScreen;

  SceneObject& gameScreen;
  SceneObject& street;
  SceneObject& lids;
  /// Slides in from below the screen and flies out over its top. At rest its anchored position is (0, 0).
  SceneObject& boardContainer;
  /// Its child, at the board's centre, which the quake shakes.
  SceneObject& boardShaker;
  SceneObject& trucks;
  SceneObject& board;
  SceneObject& tray;
  SceneObject& hud;
  SceneObject& tutorial;

  SceneObject& resultScreen;
  SceneObject& popups;
  SceneObject& debugPanel;
  SceneObject& notices;  ///< what the player must see whatever covers the board

  SceneObject& screenManager;  ///< last, because it opens the loading screen as soon as it is created
};

/// The orders of the nested canvases, which lift what is below them over everything of a lower order.
namespace sorting_order {
inline constexpr int kInFlight = 1;  ///< a box in the hand or in the air
inline constexpr int kTutorial = 2;
inline constexpr int kResultScreen = 3;
inline constexpr int kPopups = 4;
inline constexpr int kNotices = 5;
}  // namespace sorting_order

}  // namespace com::Vantrel
