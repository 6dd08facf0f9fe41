#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "level/GameEndData.h"
#include "ui/screens/AnimatedScreenBase.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {

class FeatureUnlockPreviewWidget;
class LabeledButton;
class LevelMovesCounter;
struct ResultScreenData;

/// Shows over the board how a main level ended, and pays for a win. Once it has hidden, the game goes on: with the next
/// main level, or with the same board again.
class ResultScreen final : public AnimatedScreenBase {
 public:
  static constexpr const char* kDepositState = "Deposite";
  static constexpr int kCoinsForVideo = 100;

  struct References {
    std::vector<Handle<LabeledButton>> continueButton;
    Handle<engine::Text> reasonText;
    Handle<engine::Text> coinsText;
    ObjectList enableWin;
    ObjectList enableLose;
    Handle<SceneObject> winFooter;
    Handle<FeatureUnlockPreviewWidget> featureUnlockPreviewWidget;
    Handle<LevelMovesCounter> levelMovesCounter;
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<engine::AnimationStates> coinDepositeAnimator;  ///< the coins are paid half-way through its state
  };

  References& references() { return _references; }

  ScreenID screenID() const override { return ScreenID::ResultScreen; }
  bool hideScreensBelow() const override { return false; }

  /// After a win, counts the overall level up by one and moves the unlock preview on.
  /// Nothing calls it: the moves counter has already counted the win, so a call would count the level up twice.
  void UpdateLevel(const ResultScreenData& data);
  /// Lets the board take input again, and leaves the screen as it is.
  static void ClearGameOver();

 private:
  /// What one showing has granted. Each grant is made once, however often a press or a provider asks again. The
  /// level's own coins are not among them: the save owes those until a grant or the quit pays them.
  class Grants final {
   public:
    enum class Grant { CoinDeposit, Video };

    /// True only the first time.
    bool Take(Grant grant) { return !std::exchange(_taken[static_cast<std::size_t>(grant)], true); }

   private:
    std::array<bool, 2> _taken{};
  };

  /// Of one shown result.
  struct State {
    EGameEndReason gameEndReason = EGameEndReason::Invalid;
    Grants grants;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;
  int QuitOrder() const override;

  void BeforeShowAnimation(const IScreenData* data) override;
  void BeforeHideAnimation() override;
  void AfterHideAnimation() override;

  bool isWin() const { return _state.gameEndReason == EGameEndReason::PlacedAllBoxes; }

  void ShowOutcome(const ResultScreenData& data);
  void OnContinueClicked();
  engine::Routine DepositCoins();
  void RewardtheUser();
  void OnRewarded(std::string_view placementName);

  References _references;
  State _state;
};

}  // namespace com::Vantrel
