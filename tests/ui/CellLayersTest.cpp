/*
 * Feeds single cells to the layers that draw a board cell and reads back what they show:
 * visibility, item picture or scale. No board is involved. MakeLayer puts a layer on its own
 * object with a canvas group, Cell makes an empty cell in the wanted state, and the tests wire the
 * layers to each other by hand before the first SetData. The wooden marker at the end is driven by
 * its own state instead of a cell.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/draw/Sprite.h"
#include "support/EngineTest.h"
#include "ui/board/cells/AttributeLayer.h"
#include "ui/board/cells/EffectLayers.h"
#include "ui/board/cells/HoleLayers.h"
#include "ui/board/cells/OpenCellLayers.h"

namespace com::Vantrel {
namespace {

using State = BlockData::State;

class CellLayersTest : public support::EngineTest {
 protected:
  template <class Layer>
  static Layer& MakeLayer() {
    auto& layer = Spawn().Add<Layer>();
    // `template` is required because the type of `layer` depends on the template parameter.
    layer.canvasGroup = layer.object().template Add<engine::CanvasGroup>();
    return layer;
  }

  static BlockData Cell(State state, BlockDataProfileRef profile = nullptr) {
    BlockData cell = BlockData::Empty().WithState(state);
    cell.profile = std::move(profile);
    return cell;
  }
};

TEST_F(CellLayersTest, AHoleShowsTheItemOfItsProfile) {
  auto& hole = MakeLayer<BlockCellPresentationDisabled>();
  auto& item = Spawn().Add<engine::Image>();
  hole.references() = {Spawn().Add<engine::Image>(), item};
  auto barrel = std::make_shared<BlockItemProfile>();
  barrel->sprite = std::make_shared<engine::Sprite>();
  auto withBarrel = std::make_shared<BlockDataProfile>();
  withBarrel->itemProfile = barrel;

  // A profile without an item leaves the picture fully transparent, so the alpha of 1 below must
  // come from the later calls.
  hole.SetData({Cell(State::Disabled, std::make_shared<BlockDataProfile>())});
  EXPECT_EQ(item.color.a, 0);
  hole.SetData({Cell(State::Disabled, withBarrel)});
  hole.SetData({Cell(State::Disabled)});
  EXPECT_TRUE(hole.IsVisible());
  EXPECT_EQ(item.sprite, barrel->sprite) << "a hole without a profile keeps its pictures";
  EXPECT_EQ(item.color.a, 1);
}

TEST_F(CellLayersTest, TheHighlightEffectPassesAHoleOnAsOccupied) {
  auto& effect = MakeLayer<BlockCellPresentationHighlightFX>();
  auto& hole = MakeLayer<BlockCellPresentationDisabled>();
  effect.references() = {MakeLayer<BlockCellPresentationOccupied>(), hole};
  effect.SetData({Cell(State::Disabled)});
  EXPECT_TRUE(effect.IsVisible());
  EXPECT_FALSE(hole.IsVisible());
  effect.SetData({Cell(State::Empty)});
  EXPECT_FALSE(effect.IsVisible());
}

TEST_F(CellLayersTest, ThePlaceAnimationRunsOnlyWhenAnotherLayerHasShownItsGroup) {
  auto& shade = MakeLayer<BlockCellPresentationShadow>();
  auto& animation = Spawn().Add<BlockCellPresentationPlaceAnimation>();
  // The animation gets the shade's canvas group and transform, so it can tell whether that group
  // is showing and scales the same object.
  animation.canvasGroup = shade.canvasGroup;
  animation.references() = {shade, MakeLayer<BlockCellPresentationDisabled>(), shade.transform()};

  animation.SetData({Cell(State::Highlight)});
  EXPECT_EQ(shade.transform().localScale(), Vec3(1));
  animation.SetData({Cell(State::Occupied)});
  // The scale drops to 0 within the SetData call itself, before a step has run, and is back at 1
  // after 0.3 s.
  EXPECT_EQ(shade.transform().localScale(), Vec3(0));
  support::StepSeconds(0.3f);
  EXPECT_EQ(shade.transform().localScale(), Vec3(1));
}

TEST_F(CellLayersTest, TheWoodenMarkerCountsDownAndGoes) {
  WoodenAttributePresentation marker;
  marker.attributeParent = Spawn();
  marker.currentHealth = Spawn().Add<engine::Text>("", engine::Text::Style());
  WoodenBlockSettings settings;
  // A count of 1 is used up by a single change, which takes the marker from "1" straight to
  // hidden.
  settings.initialCount = 1;
  WoodenAttributeState wood;
  wood.InitilizeState(settings);

  marker.UpdatePresentation(wood);
  EXPECT_EQ(marker.currentHealth->text(), "1");
  wood.ProcessAttributeChange(BlockData::Empty());
  marker.UpdatePresentation(wood);
  EXPECT_FALSE(marker.attributeParent->IsActive());
}

}  // namespace
}  // namespace com::Vantrel
