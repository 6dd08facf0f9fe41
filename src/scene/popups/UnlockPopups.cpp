/*
 * Builds the dialogs that present a new box, tile or power-up. All three share Showcase, which
 * adds a window, a headline, a description and confetti to a PopupFrame and leaves a floating
 * stage in the window. Each template makes a Showcase, puts its own exhibit on the stage and hands
 * that to the popup through the references. The headline's style is chosen by the colours in which
 * the thing's name may appear.
 */
#include "engine/canvas/Image.h"
#include "powerups/bar/PowerupUIItem.h"
#include "powerups/tutorial/FTUEHandFxTap.h"
#include "powerups/tutorial/UnlockPowerupPopup.h"
#include "puzzle/grid/BlockCell.h"
#include "scene/assets/Palette.h"
#include "scene/board/CellTemplates.h"
#include "scene/kit/Motions.h"
#include "scene/popups/PopupFrame.h"
#include "scene/popups/PopupTemplates.h"
#include "scene/powerups/PowerupButton.h"
#include "ui/popups/UnlockBoxPopup.h"
#include "ui/popups/UnlockTilePopup.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kCardSize{900, 1060};
// The window reaches from 490 down to -330 on a card that ends at -530. The headline's box, 235 to
// 465, lies inside it, and the description's, -348 to -488, just below it. The stage is centred
// lower than the window to leave the headline room. Change these together with the positions in
// Showcase.
constexpr Vec2 kWindowCenter{0, 80};
constexpr Vec2 kWindowSize{820, 820};
constexpr Vec2 kStageCenter{0, -50};
constexpr Vec2 kConfettiSource{0, 400};
constexpr float kHeadlineSize = 92;

engine::Text::Style HeadlineForWhiteName(const Kit& kit) {
  engine::Text::Style style = kit.Outlined(kHeadlineSize);
  style.color = kit.palette().sun;
  return style;
}

/// The white outline keeps even a blue or a dark name readable in the blue window.
engine::Text::Style HeadlineForColoredName(const Kit& kit) {
  return {.size = kHeadlineSize, .color = kit.palette().navy, .outline = 9, .outlineColor = kit.palette().white};
}

/// A card with a bright window, in which the new thing floats in front of a sunburst.
template <class Popup>
struct Showcase : PopupFrame<Popup> {
  // The frame is the base class and so is complete before stage is set, which lets AddWindow use
  // its card. The window is thus also added before the texts and lies behind them. The base
  // depends on Popup, hence the this-> before its members.
  Showcase(const Kit& kit, SceneObject& root, AutoHidingPopup::Config config, const engine::Text::Style& headline)
      : PopupFrame<Popup>(kit, root, {.ribbon = "", .size = kCardSize}), stage(AddWindow(kit, this->card)) {
    this->references.unlockText = kit.AddLabel(this->card, "Headline", "", {0, 350}, {760, 230}, headline);
    this->references.description =
        kit.AddLabel(this->card, "Description", "", {0, -418}, {780, 140}, kit.Paragraph(58));
    this->popup.config() = config;
    AddConfetti(kit, root, kConfettiSource);
    this->card.SetAsLastSibling();  // over the confetti, which would speckle its texts
  }

  // Later siblings are drawn in front, so the order here is window, rays, stage, sparkles. Static,
  // as it runs while the Showcase is still being constructed.
  static SceneObject& AddWindow(const Kit& kit, SceneObject& card) {
    kit.AddPicture(card, "ui/showcase", kWindowCenter, kWindowSize);
    AddRays(kit, card, kStageCenter, 560, kit.palette().sun.WithAlpha(0.9f), -10);
    SceneObject& stage = AddFloatingStage(card, kStageCenter);
    AddSparkles(kit, card, kStageCenter, 300);
    return stage;
  }

  SceneObject& stage;
};

engine::Image& AddIllustration(SceneObject& stage, Vec2 position, Vec2 size) {
  auto& illustration = AddGroup(stage, "Illustration", position, size).Add<engine::Image>();
  illustration.preservesAspect = true;
  return illustration;
}

}  // namespace

Template UnlockBoxPopupTemplate(const Kit& kit, AutoHidingPopup::Config config) {
  return {"UnlockBoxPopup", [=](SceneObject& root) {
            const Showcase<UnlockBoxPopup> showcase(kit, root, config, HeadlineForWhiteName(kit));
            showcase.references.illustration = AddIllustration(showcase.stage, {0, 20}, {500, 400});
          }};
}

Template UnlockTilePopupTemplate(const Kit& kit, AutoHidingPopup::Config config) {
  // The cell's template is made once, together with the popup's, and is then instantiated for each
  // popup.
  return {"UnlockTilePopup", [=, cellTemplate = BoardCellTemplate(kit)](SceneObject& root) {
            const Showcase<UnlockTilePopup> showcase(kit, root, config, HeadlineForColoredName(kit));
            SceneObject& cell = cellTemplate.Instantiate(showcase.stage);
            cell.transform().SetSizeDelta(Vec2(220));
            showcase.references.blockCell = cell.Get<BlockCell>();
            // The illustration comes after the cell on the same stage. The popup is given both.
            showcase.references.illustration = AddIllustration(showcase.stage, Vec2(0), Vec2(320));
          }};
}

Template UnlockPowerupPopupTemplate(const Kit& kit, AutoHidingPopup::Config config) {
  return {"UnlockPowerupPopup", [=](SceneObject& root) {
            const Showcase<UnlockPowerupPopup> showcase(kit, root, config, HeadlineForColoredName(kit));
            SceneObject& preview = AddGroup(showcase.stage, "Preview");
            // The scale makes the button, 120 across, 288 wide on the stage.
            preview.transform().SetLocalScale(Vec3(2.4f));
            // The button comes with a caption and a tapping hand. The caption is switched off and
            // also taken out of the item's list, so that the item cannot switch it on again
            // through that list.
            PowerupUIItem& item = MakePowerupButton(kit, preview);
            // A preview's endless stock is nothing to tell the player, and its own hand has nothing to point at.
            SetAllActive(std::exchange(item.references().toDisableWhenInUse, {}), false);
            item.references().ftueHandFxTap->object().SetActive(false);
            showcase.references.poserUpItem = item;
          }};
}

}  // namespace com::Vantrel
