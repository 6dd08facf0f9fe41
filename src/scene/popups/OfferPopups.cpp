/*
 * Builds the dialogs that offer the player something or tell what is lacking: a retry, a pack of
 * power-ups, and the notice about too few coins. Each template keeps a copy of the kit, plus the
 * config for the retry, and runs its Make function on the root it is given. Wording that is fixed
 * is written here, while texts and pictures stored in the references are left for the popup's
 * component to set.
 */
#include "ads/RewardedAdButton.h"
#include "engine/canvas/Image.h"
#include "powerups/bar/PurchasePowerupPopup.h"
#include "scene/ads/AdButton.h"
#include "scene/assets/Palette.h"
#include "scene/kit/Motions.h"
#include "scene/popups/PopupFrame.h"
#include "scene/popups/PopupTemplates.h"
#include "ui/popups/InsufficeintCurrencyPopup.h"
#include "ui/widgets/LabeledButton.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kWideButton{520, 130};

void MakeRetryPopup(const Kit& kit, SceneObject& root, GameRetryPopup::Config config) {
  const PopupFrame<GameRetryPopup> frame(kit, root, {.ribbon = "red", .size = {820, 1000}});
  SceneObject& card = frame.card;
  frame.popup.config() = config;
  frame.references.retryReasonText = frame.title;
  // The dial is added before the gain, which shares its centre, so the number is drawn over it.
  // The popup gets the dial as timeLeftFill, to show the time that is left.
  frame.references.timeLeftFill = kit.AddDial(card, {0, 215}, 290);
  kit.AddLabel(card, "Gain", "+10", {0, 215}, {170, 120}, kit.Outlined(104));
  kit.AddLabel(card, "Offer", "Play on with ten more moves?", {0, -10}, {720, 80}, kit.Plain(54));

  frame.references.purchaseButton = kit.AddButton(card, "PurchaseButton", {.position = {0, -170}, .size = kWideButton});
  // The two buttons are 130 high and 170 apart, which leaves a gap of 40. This one becomes a
  // rewarded ad button with its own placement, distinct from that of the retry on the result card.
  const auto& watch = kit.AddButton(
      card, "WatchButton", {.color = "purple", .label = "Watch a video", .position = {0, -340}, .size = kWideButton});
  frame.references.rewardedAdButton = MakeAdButton(kit, watch.object(), PLACEMENTS_ENUM::REVIVE);
}

void MakePurchasePopup(const Kit& kit, SceneObject& root) {
  const PopupFrame<PurchasePowerupPopup> frame(kit, root, {.title = "Stock Up"});
  SceneObject& card = frame.card;
  auto& references = frame.references;
  kit.AddPicture(card, "ui/panel_inset", {0, 130}, Vec2(700, 380));
  AddRays(kit, card, {0, 130}, 380, kit.palette().white);
  // Count and description start empty, and this icon is a first picture that the popup can replace
  // through iconImage.
  references.iconImage = kit.AddPicture(card, "icons/moves", {0, 135}, Vec2(220));
  references.bulkbuyCount = kit.AddLabel(card, "Count", "", {170, 30}, {200, 110}, kit.Outlined(100));
  references.descriptionText = kit.AddLabel(card, "Description", "", {0, -145}, {700, 130}, kit.Paragraph(52));
  references.closebutton = AddCloseButton(kit, card);

  // Two buttons of the same name lie on the same spot, one in the usual look and one in grey. The
  // popup gets both in buyButton, and each also in the list for its own case, so that one shows at
  // a time. If one is moved or renamed, the other has to follow.
  auto& affordable = kit.AddButton(card, "BuyButton", {.position = {0, -305}});
  auto& tooDear = kit.AddButton(card, "BuyButton", {.color = "grey", .position = {0, -305}});
  references.buyButton = {affordable, tooDear};
  references.toEnableWhenPurchasable = {affordable.object()};
  references.toEbnableWhenNotPurchasable = {tooDear.object()};
}

void MakeInsufficientCurrencyPopup(const Kit& kit, SceneObject& root) {
  const PopupFrame<InsufficeintCurrencyPopup> frame(kit, root,
                                                    {.title = "Not Enough Coins", .ribbon = "red", .size = {820, 800}});
  kit.AddPicture(frame.card, "icons/coin_stack", {0, 140});
  kit.AddLabel(frame.card, "Advice", "Finish a level or watch a video to earn more.", {0, -75}, {620, 140},
               kit.Paragraph(52));
  frame.references.continueButton =
      kit.AddButton(frame.card, "ContinueButton", {.label = "Continue", .position = {0, -255}}).button();
}

}  // namespace

Template GameRetryPopupTemplate(const Kit& kit, GameRetryPopup::Config config) {
  return {"GameRetryPopup", [=](SceneObject& root) { MakeRetryPopup(kit, root, config); }};
}

Template PurchasePowerupPopupTemplate(const Kit& kit) {
  return {"PurchasePowerupPopup", [=](SceneObject& root) { MakePurchasePopup(kit, root); }};
}

Template InsufficientCurrencyPopupTemplate(const Kit& kit) {
  return {"InsufficeintCurrencyPopup", [=](SceneObject& root) { MakeInsufficientCurrencyPopup(kit, root); }};
}

}  // namespace com::Vantrel
