/*
 * Runs PopupSystem with two small popups that write their showing and hiding into one shared
 * story, so that a test can check the order of events across both. Start launches the game, sets
 * the configuration and registers a template for each type. Show then makes a request, and Settle
 * lets enough time pass for an animation to end.
 */
#include "engine/tween/Tweens.h"
#include "scene/kit/Kit.h"
#include "support/FlowTest.h"
#include "ui/animation/RectTransformAnimator.h"
#include "ui/popups/AnimatedPopupBase.h"
#include "ui/popups/PopupSystem.h"

namespace com::Vantrel {
namespace {

using namespace support;
using testing::ElementsAre;

constexpr PopupType kFirst = PopupType::FTUEInstructionsPopup;
constexpr PopupType kSecond = PopupType::Empty;

struct Request final : IPopupData {
  explicit Request(PopupType requested) : type(requested) {}
  PopupType popupType() const override { return type; }
  PopupType type;
};

class PopupSystemTest : public FlowTest {
 protected:
  class Popup final : public AnimatedPopupBase {
   public:
    Popup(PopupType type, std::vector<std::string>& story) : _type(type), _story(story) {}
    PopupType popupType() const override { return _type; }

   private:
    void BeforeShowAnimation(const IPopupData&) override { Tell("show"); }
    void AfterHideAnimation() override { Tell("hidden"); }
    // The suffix tells the popups apart: kFirst writes "show 1", kSecond "show 2".
    void Tell(const std::string& what) { _story.push_back(what + (_type == kFirst ? " 1" : " 2")); }

    PopupType _type;
    std::vector<std::string>& _story;
  };

  // Without an animator a show or a hide completes within the call, so a test can follow the queue
  // without stepping time.
  void Start(PopupSystem::Config config, bool areAnimated = true) {
    Launch();
    system().config() = config;
    for (const PopupType type : {kFirst, kSecond}) {
      system().references().availablePopupsPrefabs[type] = Template("Popup", [=, this](SceneObject& root) {
        auto& popup = root.Add<Popup>(type, story);
        if (areAnimated) popup.animator = AddPopAnimator(root);
      });
    }
  }

  static PopupSystem& system() { return *PopupSystem::Instance(); }
  static Handle<IPopup> Show(PopupType type) { return system().ShowPopup(std::make_shared<Request>(type)); }
  static void Settle() { StepSeconds(0.4f); }

  std::vector<std::string> story;
};

TEST_F(PopupSystemTest, WithoutTheQueueANewPopupShowsWhileTheOldOneHides) {
  Start({.useQueueSystem = false});
  Show(kFirst);
  Settle();
  EXPECT_TRUE(Show(kSecond));
  // The first popup is still on its way out here. Its "hidden 1" therefore comes after "show 2" in
  // the story.
  EXPECT_TRUE(system().IsPopupVisible(kFirst));

  Settle();
  EXPECT_FALSE(system().GetActivePopup(kFirst));
  EXPECT_THAT(story, ElementsAre("show 1", "show 2", "hidden 1"));
  EXPECT_EQ(Logged("popup_event").size(), 3u);
}

TEST_F(PopupSystemTest, WithoutTheQueueASecondRequestOfATypeOnlyHidesTheFirst) {
  Start({.useQueueSystem = false});
  const Handle<IPopup> popup = Show(kFirst);
  Settle();
  // The repeated request returns the popup that is already up and starts its hide, and no second
  // show follows. Once that popup has gone, a further request no longer yields the old handle.
  EXPECT_EQ(Show(kFirst), popup);
  Settle();
  EXPECT_THAT(story, ElementsAre("show 1", "hidden 1"));
  EXPECT_NE(Show(kFirst), popup);
}

TEST_F(PopupSystemTest, TheQueueShowsRequestsInTurn) {
  Start({.useQueueSystem = true}, false);
  Show(kFirst);
  EXPECT_FALSE(Show(kSecond));
  EXPECT_FALSE(Show(kFirst));
  EXPECT_TRUE(system().IsPopupQueued(kSecond));

  // Each hide brings up the next request at once, even before the leaving popup reports itself
  // hidden. The repeated request for the first type keeps its place, so it follows the second
  // popup.
  system().HidePopup(kFirst);
  system().HidePopup(kSecond);
  EXPECT_THAT(story, ElementsAre("show 1", "show 2", "hidden 1", "show 1", "hidden 2"));
  // The first popup is up again by now, so the count covers waiting requests and not the one being
  // shown.
  EXPECT_EQ(system().GetQueueCount(), 0);
  EXPECT_EQ(log.Count("Called POPUP SHOW=  "), 3);
}

TEST_F(PopupSystemTest, AHideDuringTheShowIsDropped) {
  Start({});
  Show(kFirst);
  system().HideAllPopups();
  // The first wait ends the show. The second would be long enough for a postponed hide to finish,
  // so the hide was dropped and not kept for later.
  Settle();
  Settle();
  EXPECT_TRUE(system().IsPopupVisible(kFirst));
}

TEST_F(PopupSystemTest, KillingAllTweensStrandsNeitherAShowNorAHide) {
  Start({});
  Show(kFirst);
  Step(3);
  // The show must still count as finished after its tween is killed, or the hide below would be
  // dropped as in the test above.
  engine::Tweens::KillAll();
  Settle();
  system().HidePopup(kFirst);
  Step(3);
  // Likewise a hide cut short must still reach its end, which "hidden 1" proves.
  engine::Tweens::KillAll();
  Settle();
  EXPECT_THAT(story, ElementsAre("show 1", "hidden 1"));
}

TEST_F(PopupSystemTest, ATypeWithoutATemplateShowsNothing) {
  // Launch without Start leaves this type without a template, and both calls must then come back
  // empty-handed.
  Launch();
  EXPECT_FALSE(Show(kFirst));
  EXPECT_FALSE(system().HidePopup(kFirst));
}

}  // namespace
}  // namespace com::Vantrel
