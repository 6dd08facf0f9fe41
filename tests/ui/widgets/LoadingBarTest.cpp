/*
 * Checks that a loading bar writes its text at once while its fill eases towards the new fraction
 * over later frames. The fixture wires a bar to a fill and a label and resets it, so each test
 * starts from an empty bar.
 */
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {
namespace {

using support::StepSeconds;

class LoadingBarTest : public support::EngineTest {
 protected:
  static constexpr float kWidth = 400;

  // The members are initialised before this body runs, the bar first, since the fill and the label
  // are built on its object.
  LoadingBarTest() {
    bar.transform().SetSizeDelta({kWidth, 40});
    bar.references() = {fill, label, bar.transform()};
    bar.Reset();
  }

  // The fill is stretched inside the bar, so its width over the bar's 400 is the fraction shown.
  float Filled() const { return fill.rect().size().x / kWidth; }

  LoadingBar& bar = Spawn().Add<LoadingBar>();
  Transform& fill = bar.object().AddChild("Fill").transform().Stretch();
  engine::Text& label = bar.object().Add<engine::Text>("", engine::Text::Style());
};

TEST_F(LoadingBarTest, TheTextChangesAtOnceAndTheFillEasesAfterIt) {
  bar.SetValues(3, 4);
  EXPECT_EQ(label.text(), "3/4");
  StepSeconds(0.1f);
  EXPECT_THAT(Filled(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Filled(), 0.75f);
}

TEST_F(LoadingBarTest, TheTextFollowsNewValuesThatLeaveTheFillWhereItIs) {
  bar.SetValues(3, 4);
  StepSeconds(2);
  // 6/8 is the same fraction as 3/4, so the fill has no way to go, yet the text must still change.
  bar.SetValues(6, 8);
  EXPECT_EQ(label.text(), "6/8");
}

TEST_F(LoadingBarTest, ShowsAPercentageOrItsOwnFormatAndNeverDividesByZero) {
  bar.config().textFormat = "{0} of {1}";
  // A maximum of 0 is replaced by 1 in the text, and the log keeps the values as given.
  bar.SetValues(5, 0);
  EXPECT_EQ(label.text(), "5 of 1");
  EXPECT_EQ(log.Count("CURRENT+ 5 ,  Max=0"), 1);

  bar.config().showValueAsPercentage = true;
  bar.SetValues(2, 3);
  EXPECT_EQ(label.text(), "67%");
}

TEST_F(LoadingBarTest, SettingAFractionOrResettingEndsTheMovement) {
  bar.SetValues(1, 2);
  // 7 is clamped to 1, and the easing towards 1/2 must not pull the fill back afterwards.
  bar.SetNormalizedValue(7);
  StepSeconds(0.2f);
  EXPECT_EQ(Filled(), 1);

  bar.SetValues(3, 4);
  bar.Reset();
  StepSeconds(0.2f);
  EXPECT_EQ(Filled(), 0);
  // Reset empties the fill but leaves the text.
  EXPECT_EQ(label.text(), "3/4");
}

TEST_F(LoadingBarTest, ABarSetWhileHiddenFillsWhenItShows) {
  bar.object().SetActive(false);
  bar.SetValues(1, 2);
  bar.object().SetActive(true);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Filled(), 0.5f);
}

}  // namespace
}  // namespace com::Vantrel
