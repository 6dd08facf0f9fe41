/*
 * Checks where grids, rows and sliders put their children. No frame is stepped between a change
 * and the reading of an area, so the layout has to be brought up to date by the reading itself.
 */
#include "CanvasTest.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/RowLayout.h"
#include "engine/canvas/Slider.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;

Rect AreaOf(const SceneObject& object) { return BoundsOf(object.transform().WorldCorners()); }

TEST_F(LayoutTest, AGridAndWhatIsFittedToItAreCurrentWheneverTheyAreRead) {
  SceneObject& board = AddArea(kSquare);
  SceneObject& cells = board.AddChild("Cells").transform().Stretch().object();
  cells.SetActive(false);
  auto& grid = cells.Add<GridLayout>();
  grid.SetCellSize({40, 20});
  grid.SetSpacing({10, 10});
  grid.SetColumns(2);
  grid.FitToGrid(board.transform());
  SceneObject& first = cells.AddChild("First");
  cells.AddChild("Second");
  SceneObject& third = cells.AddChild("Third");
  third.transform().SetPivot({0, 1});

  // Two columns take 40 + 10 + 40 = 90 and two rows 20 + 10 + 20 = 50, centred on 200, although
  // the cells are inactive.
  EXPECT_THAT(AreaOf(board), IsAbout({155, 175}, {245, 225}));
  EXPECT_THAT(AreaOf(first), IsAbout({155, 205}, {195, 225}));
  EXPECT_THAT(AreaOf(third), IsAbout({155, 175}, {195, 195}));

  third.transform().SetPivot({1, 0});
  EXPECT_THAT(AreaOf(third), IsAbout({155, 175}, {195, 195}));

  first.SetActive(false);
  // Two children are left, in one row of height 20, and the third moves to the second column, at
  // 155 + 50 = 205.
  EXPECT_THAT(AreaOf(third), IsAbout({205, 190}, {245, 210}));
  EXPECT_THAT(AreaOf(board), IsAbout({155, 190}, {245, 210}));
}

TEST_F(LayoutTest, ARowFollowsItsChildrensSizes) {
  SceneObject& row = AddArea(kSquare).Add<RowLayout>(10.0f).object();
  SceneObject& left = row.AddChild("Left").transform().SetSizeDelta({30, 20}).object();
  SceneObject& right = row.AddChild("Right").transform().SetSizeDelta({60, 40}).object();
  // The row takes 30 + 10 + 60 = 100 and is centred, from 150 to 250, so the right one starts at
  // 190.
  EXPECT_THAT(AreaOf(right), IsAbout({190, 180}, {250, 220}));

  left.transform().SetSizeDelta({130, 20});
  EXPECT_THAT(AreaOf(left), IsAbout({100, 190}, {230, 210}));
  EXPECT_THAT(AreaOf(right), IsAbout({240, 180}, {300, 220}));
}

TEST_F(LayoutTest, ASlidersFillCoversItsShareAndNoMore) {
  SceneObject& track = AddArea(kSquare);
  SceneObject& fill = track.AddChild("Fill");
  auto& slider = track.Add<Slider>(fill.transform());
  slider.SetValue(0.25f);
  EXPECT_THAT(AreaOf(fill), IsAbout({100, 100}, {150, 300}));
  // A value above 1 fills the track and goes no further.
  slider.SetValue(3);
  EXPECT_THAT(AreaOf(fill), IsNearRect(kSquare));
}

}  // namespace
}  // namespace engine
