/*
 * Builds a full-screen placeholder for a video under the overlay root, outside the scene's layers,
 * and hands its parts to the VideoCard component. The helpers draw from back to front: backdrop,
 * card, countdown, and the close button last. The component sits on the root and only the child
 * below it is switched off, so hiding the screen does not deactivate the component.
 */
#include "ads/VideoCard.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "services/LocalServices.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kCardSize{900, 1140};

void AddBackdrop(const Kit& kit, SceneObject& screen) {
  kit.AddScrim(screen).color = kit.palette().navy;
  engine::Image& rays = kit.AddPicture(screen, "ui/rays", Vec2(0), Vec2(2400));
  rays.color = kit.palette().blue.WithAlpha(0.55f);
}

// Positions count from the card's centre. The card is 1140 high, so its top edge is at 570, and
// the ribbon, 130 high at 550, straddles it from 485 to 615. At 960 wide it also sticks out 30 on
// either side.
SceneObject& AddCard(const Kit& kit, SceneObject& screen) {
  SceneObject& card = kit.AddPicture(screen, "ui/panel", Vec2(0), kCardSize).object();
  SceneObject& ribbon = kit.AddPicture(card, "ui/ribbon_blue", {0, 550}, Vec2(960, 130)).object();
  kit.AddLabel(ribbon, "Title", "Placeholder video", {0, 13}, {790, 130}, kit.Outlined(76));
  kit.AddPicture(card, "screens/video_card", {0, 165}, Vec2(784, 560));
  kit.AddLabel(card, "Note", "A real video would play here.", {0, -175}, {780, 70}, kit.Plain(52));
  kit.AddLabel(card, "Promise", "Watch to the end for your reward!", {0, -480}, {780, 60}, kit.Plain(42));
  return card;
}

engine::Image& AddDisc(const Kit& kit, SceneObject& parent, float size, Color color) {
  engine::Image& disc = kit.AddPicture(parent, "ui/disc", Vec2(0), Vec2(size));
  disc.color = color;
  return disc;
}

// The discs are stacked, each covering the middle of those before it, so their order matters. The
// ink disc of 196 leaves a rim of 6 around the sand one of 184, and the discs of 136 and 124 hide
// the centre. What stays visible of the green dial is a ring 24 wide.
void AddCountdown(const Kit& kit, SceneObject& card, VideoCard::References& references) {
  const Palette& palette = kit.palette();
  SceneObject& countdown = AddGroup(card, "Countdown", {0, -330});
  AddDisc(kit, countdown, 196, palette.ink);
  AddDisc(kit, countdown, 184, palette.sand);
  references.countdownDial = AddDisc(kit, countdown, 184, palette.green);
  // A radial fill can show just a sector of the disc; the sand disc of the same size appears where
  // the green is not filled.
  references.countdownDial->fill = engine::Image::Fill::Radial;
  AddDisc(kit, countdown, 136, palette.ink);
  AddDisc(kit, countdown, 124, palette.white);
  references.countdownText = kit.AddLabel(countdown, "Seconds", "", Vec2(0), Vec2(120), kit.Plain(88));
}

}  // namespace

void BuildVideoCard(SceneBuilder& scene) {
  engine::OverlayRoot().AddChild("VideoCard", [&](SceneObject& root) {
    root.transform().Stretch();
    SceneObject& screen = AddFullScreen(root, "Video");
    auto& references = root.Add<VideoCard>(scene.services.video).references();
    references.screen = screen.Add<engine::CanvasGroup>();
    AddBackdrop(scene.kit, screen);
    references.card = AddCard(scene.kit, screen).transform();
    // The countdown hangs on the card, so the card's reference has to be set before this.
    AddCountdown(scene.kit, references.card->object(), references);
    references.closeButton = scene.kit.AddRoundButton(screen, "CloseVideo", "red", "close", {440, 760});
    screen.SetActive(false);
  });
}

}  // namespace com::Vantrel
