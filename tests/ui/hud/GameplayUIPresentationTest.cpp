/*
 * Sets up the level HUD again on a running game and checks what it announces about a newly
 * unlocked tile. The stored flag for the tile's identity decides whether a popup appears, so the
 * tests look at both the popup and the store.
 */
#include "engine/canvas/Text.h"
#include "powerups/bar/PowerupUIContainer.h"
#include "puzzle/BlockGridController.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/Popups.h"
#include "ui/hud/GameplayUIPresentation.h"

namespace com::Vantrel {
namespace {

using namespace support;

constexpr PopupType kTile = PopupType::UnlockTilePopup;

class GameplayUIPresentationTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Player::WaitUntilReady();
  }

  // Reset comes first and Setup last, because Setup works from the data and the dependency handed
  // over in between. Without the board that dependency stays unset.
  static void SetUpHud(const IdentityRef& unlockedTile, bool withBoard = true) {
    auto& hud = Find<GameplayUIPresentation>();
    hud.Reset();
    hud.SetSetupData({"Harbour", unlockedTile});
    if (withBoard) hud.SetDependency(Find<BlockGridController>());
    hud.Setup();
  }

  // Sets the HUD up twice with the same identity. The first run must show the popup and store the
  // flag, the second must find the flag and stay silent.
  template <class Subject>
  void ExpectAnnouncedOnce(const Subject& subject, const std::string& picture) {
    SetUpHud(subject.identity);
    StepSeconds(1.5f);
    SaveScreen(picture);
    EXPECT_EQ(PopupText(kTile, "Headline"),
              fmt::format("New Block!\n<color=#{}>{}</color>", subject.color.ToHex(), subject.name));
    EXPECT_EQ(store.GetInt("is_ftue_shown_for_identity_" + subject.identity->name), 1);
    // The first popup has to be gone, or the check after the second set-up would see it.
    WaitUntilHidden(kTile);

    SetUpHud(subject.identity);
    EXPECT_FALSE(IsPopupUp(kTile));
  }
};

TEST_F(GameplayUIPresentationTest, ANewAttributeAndANewItemAreEachAnnouncedOnce) {
  const Content& content = game().content();
  ExpectAnnouncedOnce(content.configDatabase->blockAttributes.woodenSettings, "popup_unlock_attribute");
  ExpectAnnouncedOnce(*content.profiles.at("barrel")->itemProfile, "popup_unlock_item");
}

TEST_F(GameplayUIPresentationTest, AnUnknownTileIsOnlyFlagged) {
  SetUpHud(std::make_shared<const Identity>("Lava"));
  // An identity that belongs to no known tile gives nothing to show, yet its flag is stored all
  // the same.
  EXPECT_FALSE(IsPopupUp(kTile));
  EXPECT_EQ(store.GetInt("is_ftue_shown_for_identity_Lava"), 1);
}

TEST_F(GameplayUIPresentationTest, WithoutDependenciesItOnlyNamesTheLevel) {
  // The barrel is announced when the board is there, as the test above shows, so the silence here
  // comes from the absent dependency.
  SetUpHud(game().content().profiles.at("barrel")->itemProfile->identity, false);
  EXPECT_FALSE(IsPopupUp(kTile));
  EXPECT_TRUE(Find<PowerupUIContainer>().state().powerupUIItems.empty());
  EXPECT_EQ(Find<GameplayUIPresentation>().references().levelNameText->text(), "Harbour");
  EXPECT_EQ(store.GetInt("FTUE"), 1);
}

}  // namespace
}  // namespace com::Vantrel
