/*
 * Builds the tray: the picture of the dock, and a group of slots with the deck and the generator
 * on one object. The deck gets a template for its holders and the group as their parent.
 */
#include "engine/canvas/CanvasGroup.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "puzzle/rules/BlocksGridValidator.h"
#include "puzzle/tray/BlocksGridPlaceableDeck.h"
#include "puzzle/tray/BlocksGridPlaceableGenerator.h"
#include "scene/Builders.h"
#include "scene/SceneBuilder.h"
#include "scene/board/BoardTuning.h"
#include "scene/board/HolderTemplate.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kDockCenter{0, -570};
// This is 65 units above the dock's centre.
constexpr Vec2 kTrayCenter{0, -505};

}  // namespace

void BuildTray(SceneBuilder& scene) {
  scene.kit.AddPicture(scene.layers.tray, "street/dock", kDockCenter);

  SceneObject& slots = AddGroup(scene.layers.tray, "Slots", kTrayCenter);
  auto& links = slots.Add<BlocksGridPlaceableDeck>().references();
  links.parentForPlaceables = slots;
  links.placeableHolderPrefab = HolderTemplate(BoardTuning::Read(scene.assets));
  links.canvasGroup = slots.Add<engine::CanvasGroup>();
  // The validator and the boxes' controller that these two links need are made by BuildBoard.
  scene.Link(links.specialGridController, slots.Add<BlocksGridPlaceableGenerator>().references().targetGridValidator);
}

}  // namespace com::Vantrel
