/*
 * Builds the result screen, where one card serves both outcomes. AddWinSet and AddLoseSet lay
 * their contents over each other on that card and enter them in enableWin and enableLose, from
 * which ResultScreen shows the set that fits. AddDeposit then adds the closing animation, in which
 * coins fly from the heap of the win set to a counter while the arrow of the lose set turns. It
 * needs objects from both sets, so it has to come after them.
 */
#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "level/progress/FeatureUnlockPreviewWidget.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/ads/AdButton.h"
#include "scene/assets/Amounts.h"
#include "scene/kit/Motions.h"
#include "scene/level/CoinPill.h"
#include "scene/screens/CoinFlight.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/screens/ResultScreen.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kCardPosition{0, 170};
constexpr Vec2 kCardSize{860, 900};

// From the card's centre. The buttons hang below it.
constexpr Vec2 kIllustrationPosition{0, 110};
// The picture ends at -130 and the inset begins at -162, which keeps 32 between them. Both
// outcomes use these places, so the card looks alike after a win and a loss.
constexpr Vec2 kIllustrationSize{672, 480};
constexpr Vec2 kInsetPosition{0, -262};
constexpr Vec2 kInsetSize{700, 200};
constexpr Vec2 kVideoButtonPosition{0, -570};
constexpr Vec2 kContinueButtonPosition{0, -750};
constexpr Vec2 kButtonSize{580, 130};
// The scale applies on top of kButtonSize, so a button measures 696 by 156. The card ends at -450,
// the upper button covers -492 to -648 and the lower one -672 to -828, which leaves 24 between
// them.
constexpr float kButtonScale = 1.2f;

LabeledButton& AddLargeButton(const Kit& kit, SceneObject& parent, std::string name, const Kit::ButtonLook& look) {
  LabeledButton& button = kit.AddButton(parent, std::move(name), look);
  button.transform().SetLocalScale(Vec3(kButtonScale));
  return button;
}

SceneObject& AddSunburst(const Kit& kit, SceneObject& screen, const SceneObject& card) {
  SceneObject& sunburst = AddGroup(screen, "Sunburst", kCardPosition);
  // Taking the card's index pushes the card one place on, so the sunburst is drawn behind it.
  sunburst.SetSiblingIndex(card.SiblingIndex());
  AddRays(kit, sunburst, Vec2(0), 2000, kit.palette().blue.WithAlpha(0.8f), 9);
  return sunburst;
}

/// Gives the heap of coins that the reward flies from.
SceneObject& AddWinSet(const Kit& kit, SceneObject& card, ResultScreen::References& references) {
  SceneObject& set = AddFullScreen(card, "WinSet");
  references.reasonText = kit.AddRibbon(set, "green", "");
  SceneObject& truck = kit.AddPicture(set, "screens/win", kIllustrationPosition, kIllustrationSize).object();
  LoopWhileShown(truck, 1.6f, Bob(truck, 5));

  SceneObject& inset = kit.AddPicture(set, "ui/panel_inset", kInsetPosition, kInsetSize).object();
  engine::Text::Style golden = kit.Outlined(140);
  golden.color = kit.palette().sun;
  references.coinsText = kit.AddLabel(inset, "CoinsWon", "", {110, 0}, {300, 160}, golden);

  // The footer is kept apart from the set so that the screen can handle the win's buttons on their
  // own through winFooter. It must therefore be entered in enableWin as well, or it would show
  // after a loss.
  SceneObject& footer = AddGroup(card, "WinFooter");
  // The amount comes from the screen's own constant, so that the label and the constant cannot
  // drift apart.
  const std::string offer = fmt::format("Double to {}", ResultScreen::kCoinsForVideo);
  auto& video =
      AddLargeButton(kit, footer, "DoubleRewardButton", {"orange", offer, "coin", kVideoButtonPosition, kButtonSize});
  MakeAdButton(kit, video.object(), PLACEMENTS_ENUM::WIN);
  references.continueButton.emplace_back(
      AddLargeButton(kit, footer, "ContinueButton", {"green", "Continue", {}, kContinueButtonPosition, kButtonSize}));
  references.winFooter = footer;
  references.enableWin.insert(references.enableWin.end(), {set, footer});
  return kit.AddPicture(inset, "icons/coin_stack", {-150, 4}, Vec2(190)).object();
}

/// Gives the arrow of its Continue button.
SceneObject& AddLoseSet(const Kit& kit, SceneObject& card, ResultScreen::References& references) {
  SceneObject& set = AddFullScreen(card, "LoseSet");
  kit.AddRibbon(set, "red", "Out of moves");
  kit.AddPicture(set, "screens/lose", kIllustrationPosition, kIllustrationSize);

  SceneObject& inset = kit.AddPicture(set, "ui/panel_inset", kInsetPosition, kInsetSize).object();
  kit.AddLabel(inset, "SoClose", "So close!", {0, 38}, {640, 90}, kit.Plain(80));
  kit.AddLabel(inset, "Advice", "Every box has a place. Pack it again!", {0, -48}, {640, 60}, kit.Plain(42));

  auto& video = AddLargeButton(kit, set, "ReviveButton",
                               {"purple", "Retry +10 moves", "moves", kVideoButtonPosition, kButtonSize});
  MakeAdButton(kit, video.object(), PLACEMENTS_ENUM::REVIVE_RESULT_SCREEN);
  auto& again =
      AddLargeButton(kit, set, "TryAgainButton", {"blue", "Try again", "retry", kContinueButtonPosition, kButtonSize});
  references.continueButton.emplace_back(again);
  references.enableLose.emplace_back(set);
  // The button names its icon's object after the picture. The name here must match the icon given
  // to the button above, since the result is dereferenced at once.
  return *again.object().FindObject("icons/retry");
}

/// Nothing is paid for a loss, so its coins are hidden and the arrow turns instead.
void AddDeposit(const Kit& kit, SceneObject& screen, SceneObject& heap, SceneObject& arrow,
                ResultScreen::References& references) {
  SceneObject& celebration = AddFullScreen(screen, "Celebration");
  AddConfetti(kit, celebration, kCardPosition + kIllustrationPosition);
  SceneObject& counter = AddCoinPill(kit, celebration);  // the HUD's own lies dimmed beneath it

  SceneObject& deposit = AddFullScreen(screen, "CoinDeposit");
  // The coins get a group of their own so that they can be hidden after a loss while the deposit,
  // which carries the animation, still runs and turns the arrow.
  SceneObject& coins = AddFullScreen(deposit, "Coins");
  // One pose moves both, with t going from 0 to 1. The turn is eased and ends at 2, so halfway
  // through it has already reached about 1.41 and it slows down towards the end. The lambda owns
  // both movers, because it outlives this function.
  const auto pose = [fly = AddCoinFlight(kit, coins, heap, counter), turn = Spin(arrow)](float t) {
    fly(t);
    turn(2 * engine::Evaluate(engine::Ease::OutSine, t));
  };
  const float seconds = ReadPositive(kit.assets().Tuning("screens")["depositSeconds"]);
  references.coinDepositeAnimator = deposit.Add<engine::AnimationStates>().AddState(
      {.name = ResultScreen::kDepositState, .duration = seconds, .pose = pose});
  references.enableWin.insert(references.enableWin.end(), {celebration, coins});
  // The deposit starts inactive, and its animation waits until the object is switched on.
  deposit.SetActive(false);
}

}  // namespace

void BuildResultCard(SceneBuilder& scene) {
  const Kit& kit = scene.kit;
  SceneObject& screen = scene.layers.resultScreen;
  const Kit::Dialog dialog = kit.MakeDialog(screen, {.ribbon = {}, .size = kCardSize});
  // The sunburst and the confetti are placed by the same constant, so they stay centred on the
  // card if it is moved.
  dialog.card.transform().SetAnchoredPosition(kCardPosition);

  auto& result = screen.Add<ResultScreen>();
  result.animator = dialog.animator;
  result.playStayAnimationAfterShow = false;

  auto& references = result.references();
  // The screen and the dialog's animator share one canvas group, so both act on the same alpha.
  references.canvasGroup = dialog.animator.references().targetCanvasGroup;
  references.enableWin.emplace_back(AddSunburst(kit, screen, dialog.card));
  SceneObject& heap = AddWinSet(kit, dialog.card, references);
  SceneObject& arrow = AddLoseSet(kit, dialog.card, references);
  // This comes last so that the celebration and the flying coins are drawn over the card.
  AddDeposit(kit, screen, heap, arrow, references);
  scene.Link(references.featureUnlockPreviewWidget, references.levelMovesCounter);
}

}  // namespace com::Vantrel
