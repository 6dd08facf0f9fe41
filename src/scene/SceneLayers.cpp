/*
 * Creates the scene's fixed tree of objects in the constructor's initializer list, then puts
 * canvases on some of them in the body, once the whole tree exists. C++ initialises members in the
 * order in which the header declares them, so that order, and not the one written here, decides
 * which sibling is created first. A parent therefore has to be declared before its children, as
 * each child is made from a reference to it.
 */
#include "scene/SceneLayers.h"

#include "engine/canvas/Canvas.h"
#include "scene/kit/Kit.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kBoardCenter{0, 230};
// With the container here and the shaker 230 above it, the board's centre starts at y = -1770.
constexpr Vec2 kBelowTheScreen{0, -2000};

// Switched off as soon as it is made, so whatever the builders add later goes onto an object that
// is already inactive.
SceneObject& AddScreen(SceneObject& screens, std::string name) {
  SceneObject& screen = AddFullScreen(screens, std::move(name));
  screen.SetActive(false);
  return screen;
}

}  // namespace

SceneLayers::SceneLayers(SceneObject& root)
    : services(root.AddChild("Services")),
      bus(services.AddChild("GlobalMessageSystem")),
      feedback(services.AddChild("FeedbackPlayer")),
      pool(services.AddChild("ObjectPooler")),
      resourceStore(services.AddChild("ResourceManager")),
      gameManager(services.AddChild("GamePlayManager")),
      missionLogger(services.AddChild("MissionLogger")),
      analyticsDispatcher(services.AddChild("AnalyticsDispatcher")),
      adManager(services.AddChild("RewardedVideoManager")),
      popupSystem(services.AddChild("PopupSystem")),
      otherServices(services.AddChild("Other")),
      canvas(AddFullScreen(root, "Canvas")),
      screens(AddFullScreen(canvas, "Screens")),
      loadingScreen(AddScreen(screens, "LoadingScreen")),
      menuScreen(AddScreen(screens, "MenuScreen")),
      gameScreen(AddScreen(screens, "GameScreen")),
      street(AddFullScreen(gameScreen, "Street")),
      lids(AddFullScreen(gameScreen, "Lids")),
      boardContainer(AddGroup(gameScreen, "BoardContainer", kBelowTheScreen)),
      boardShaker(AddGroup(boardContainer, "BoardShaker", kBoardCenter)),
      trucks(AddGroup(boardShaker, "Trucks")),
      board(AddGroup(boardShaker, "Board")),
      tray(AddFullScreen(gameScreen, "Tray")),
      hud(AddFullScreen(gameScreen, "Hud")),
      tutorial(AddFullScreen(gameScreen, "Tutorial")),
      resultScreen(AddScreen(screens, "ResultScreen")),
      popups(AddFullScreen(canvas, "Popups")),
      debugPanel(AddFullScreen(canvas, "DebugPanel")),
      notices(AddFullScreen(canvas, "Notices")),
      screenManager(root.AddChild("ScreenManager")) {
  canvas.Add<engine::Canvas>();
  tutorial.Add<engine::Canvas>(sorting_order::kTutorial);
  resultScreen.Add<engine::Canvas>(sorting_order::kResultScreen);
  popups.Add<engine::Canvas>(sorting_order::kPopups);
  // The popups' own order, so the sorting order alone does not put either over the other.
  debugPanel.Add<engine::Canvas>(sorting_order::kPopups);
  notices.Add<engine::Canvas>(sorting_order::kNotices);
}

}  // namespace com::Vantrel
