/*
 * Fills the loading, menu and game layers, then gives the screen manager its table from screen id
 * to layer. The loading screen, the menu and the game screen's curtain all take their art from one
 * helper, so the picture stays the same from one to the next until the curtain fades. The result
 * layer is only registered here.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "level/resources/LevelReward.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/assets/Amounts.h"
#include "scene/kit/Motions.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

// Shared by the loading bar and the play button, so that both sit at the same spot of the
// backdrop.
constexpr Vec2 kOnTheGrass{0, -670};

/// Gives the logo.
SceneObject& AddTitleArt(const Kit& kit, SceneObject& parent) {
  kit.AddPicture(parent, "screens/backdrop");
  return kit.AddPicture(parent, "screens/logo", {0, 480}).object();
}

void AddLoadingScreen(const Kit& kit, SceneObject& screen) {
  SceneObject& logo = AddTitleArt(kit, screen);
  PopInWhenShown(logo);
  kit.AddLabel(screen, "Caption", "Loading the truck...", kOnTheGrass - Vec2(0, 85), {800, 80}, kit.Outlined(60));

  SceneObject& track = kit.AddPicture(screen, "ui/bar_track", kOnTheGrass, Vec2(440, 36)).object();
  // The fill is a child of the track and grows with it: 440 by 36 becomes 704 by 57.6.
  track.transform().SetLocalScale(Vec3(1.6f));
  Transform& fill = kit.AddPicture(track, "ui/bar_fill").transform().Stretch();

  auto& loading = screen.Add<LoadingScreen>();
  loading.config().loadingTime = ReadPositive(kit.assets().Tuning("screens")["loadingTime"]);
  // The slider sits on the track and is given the fill's transform, so the screen needs to know
  // the slider only.
  loading.references().loadingBar = track.Add<engine::Slider>(fill);
}

void AddMenuScreen(const Kit& kit, SceneObject& screen) {
  SceneObject& logo = AddTitleArt(kit, screen);
  LoopWhileShown(logo, 3, Bob(logo, 12));
  LabeledButton& play = kit.AddButton(screen, "PlayButton", {"green", "Play", "play", kOnTheGrass, {340, 130}});
  play.transform().SetLocalScale(Vec3(1.4f));
  screen.Add<MenuScreen>().references().playButton = play.button();
}

/// The screens before it show the title art, which fades away over the street. Once it has, the coins that the launch
/// found owing are paid, where the coin counter shows them come.
void AddGameScreen(const Kit& kit, SceneObject& screen) {
  // Used both for the fade and for the payer's wait, so that the coins are not paid behind the
  // curtain.
  constexpr float kCurtainSeconds = 0.35f;
  screen.Add<GameScreen>();
  screen.Add<LaunchDebtPayer>().config().secondsToComeIntoView = kCurtainSeconds;
  SceneObject& curtain = AddFullScreen(screen, "Curtain");
  AddTitleArt(kit, curtain);
  // The pose holds a reference to the curtain's own group, whose one alpha covers both pictures:
  // at t = 0.25 it is 0.75.
  PlayWhenShown(curtain, kCurtainSeconds,
                [&group = curtain.Add<engine::CanvasGroup>()](float t) { group.alpha = 1 - t; });
}

}  // namespace

void BuildScreenStack(SceneBuilder& scene) {
  const SceneLayers& layers = scene.layers;
  AddLoadingScreen(scene.kit, layers.loadingScreen);
  AddMenuScreen(scene.kit, layers.menuScreen);
  AddGameScreen(scene.kit, layers.gameScreen);
  layers.screenManager.Add<ScreenManager>().references().screens = {
      {ScreenID::Loading, layers.loadingScreen},
      {ScreenID::MainMenu, layers.menuScreen},
      {ScreenID::GameScreen, layers.gameScreen},
      {ScreenID::ResultScreen, layers.resultScreen},
  };
}

}  // namespace com::Vantrel
