/*
 * Exercises the asset checks in two ways: CheckAssets on whole data folders, shipped or damaged in
 * one spot, and ReviewContent on small boards made in memory. A board is drawn as rows of letters,
 * turned into a level and put into a catalogue, and the faults are searched for part of a message.
 * Tiny catalogues break many rules at once, so the tests look for the expected fault among others.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "ScratchData.h"
#include "scene/assets/checks/CheckAssets.h"
#include "scene/assets/checks/ContentReview.h"
#include "support/Boards.h"

namespace com::Vantrel {
namespace {

using support::ScratchData;
using testing::Contains;
using testing::HasSubstr;

TEST(CheckAssets, TheShippedAssetsAreInOrder) {
  std::ostringstream out;
  EXPECT_TRUE(CheckAssets(support::DataFolder(), ScratchData::sprites(), out)) << out.str();
  EXPECT_THAT(out.str(), testing::StartsWith("20 main levels"));
}

TEST(CheckAssets, ReportsABadRuleBadContentAndBadTuning) {
  // A case holds the file, a JSON pointer, the new value and the start of the fault. An empty
  // pointer names the whole document, so feedback.json becomes the number 7.
  const std::array<std::string, 4> cases[] = {
      {"levels/03.json", "/subLevels/1/initialOptions/0/worldPosition", "[600, 0]",
       "subLevels[1]: box 0 leaves the tray"},
      {"shapes.json", "/single/BlockType", R"("Round")", "single.BlockType: "},
      {"feedback.json", "", "7", "must be"},
  };
  for (const auto& [file, pointer, value, fault] : cases) {
    // A new folder for each case keeps the damage of one from showing in the next.
    const ScratchData data;
    data.Set(file, pointer, value);
    std::ostringstream out;
    EXPECT_FALSE(CheckAssets(data.folder(), data.sprites(), out));
    EXPECT_THAT(out.str(), testing::StartsWith(file + ": " + fault));
  }
}

class ContentRulesTest : public testing::Test {
 protected:
  BlocksGridDataRef Level(const support::Board& board) const { return support::MakeLevel(board, content, assets); }
  static auto& PiecesOf(const BlocksGridDataRef& level) { return level->generatorModifier.initialOptions; }

  // Replaces the catalogue by one main level with the given boards as its sub-levels. The rest of
  // content stays as loaded or as the test has changed it.
  std::vector<std::string> FaultsOf(const std::vector<BlocksGridDataRef>& boards) {
    content.catalogue = std::make_shared<AllGridLevelsData>(std::vector{BlocksGridLevelGroup{"", boards}});
    return ReviewContent(content, assets).faults();
  }

  // Must be declared before content, which is loaded from it, because members are initialised in
  // the order of declaration.
  const Assets assets{support::DataFolder(), ScratchData::sprites()};
  Content content = LoadContent(assets);
};

TEST_F(ContentRulesTest, TheSolverCountsTilingsWithoutLookingAtTheSlots) {
  const auto solutionsOf = [&](std::vector<std::string> rows) {
    const BlocksGridDataRef level = Level({std::move(rows)});
    // With one slot for the whole bed, the solver cannot take its answer from the slots.
    for (BlockData& cell : level->blocksData) cell.SetSolutiongroupID(0);
    return Solve(*level).solutions;
  };
  // Boxes of the same shape are interchangeable: two bars fill the square in one way, the post of
  // the second bed can stand at either end, and the bar of the third has three places.
  EXPECT_EQ(solutionsOf({"AA", "BB"}), 1);
  EXPECT_EQ(solutionsOf({"AAC", "BBC"}), 2);
  EXPECT_EQ(solutionsOf({"AABC"}), 3);
}

TEST_F(ContentRulesTest, APoorCatalogueBreaksEveryRuleOfTheWhole) {
  content.unlockProfiles.push_back(content.unlockProfiles.front());
  const auto faults = FaultsOf({Level({.rows = {"AA"}, .lidSet = "first_colours"}), Level({{"AA"}})});

  for (const char* fault :
       {"there are 1 main levels, not 20", "no main level has 5 sub-levels", "no progress bar shows 2 sub-levels",
        "does not end harder than it opens", "subLevels[0]: the first board must be",
        "too few boxes for one of the last", "too many moves for one of the last",
        "subLevels[1]: has the same bed as levels/01.json: subLevels[0]", "no board is 8 cells wide",
        "no board has a Sofa_Block", "no box is of Type_B",
        "Double_Horizontal_Block first appears on board 1, but unlocks on board", "only one popup can show",
        "unlocks twice", "only 0 boards have an earthquake", "only 1 boards have man-holes",
        "the first lids must be plain", "no lid lies on another's hole"}) {
    EXPECT_THAT(faults, Contains(HasSubstr(fault)));
  }
  // Needs a catalogue of its own, since the board with first_colours above has coloured lids.
  EXPECT_THAT(FaultsOf({Level({.rows = {"A"}, .lidSet = "first_hole"})}),
              Contains(HasSubstr("no board has coloured lids")));
}

TEST_F(ContentRulesTest, APoorBoardBreaksTheRulesOfABoard) {
  // A lone board is also one of the last, so the limits for late boards apply to it. In the first
  // case the boxes touch just at a corner, which does not connect them.
  const std::pair<support::Board, const char*> cases[] = {
      {{{"AA.", "..B"}}, "the bed is not connected"},
      {{{"AA."}}, "a hole has nothing standing on it"},
      {{{"AABB"}}, "no truck has a bed for (4, 1)"},
      {{{"AAB", "CDE"}}, "too many solutions for one of the last"},
      {{{"AAB"}}, "too many small boxes"},
      {{{"AB", "CD"}}, "the tray shows the boxes in the order of the solution"},
      {{.rows = {"AAB"}, .moves = 4, .hasEarthquake = true}, "has too few moves for an earthquake"},
  };
  for (const auto& [board, fault] : cases) EXPECT_THAT(FaultsOf({Level(board)}), Contains(HasSubstr(fault)));
}

TEST_F(ContentRulesTest, ATurnedBoxIsFoundAndSoIsTheBoardThatItSpoils) {
  const BlocksGridDataRef level = Level({{"AAB"}});
  // The bar now stands upright in a bed one cell high, so the missing solution is reported along
  // with the turn.
  PiecesOf(level)[0].RotationCW = 1;
  EXPECT_THAT(FaultsOf({level}),
              testing::AllOf(Contains(HasSubstr("a box is turned")), Contains(HasSubstr("has no solution"))));
}

TEST_F(ContentRulesTest, BoxesMayNestInTheTrayButNotOverlap) {
  const BlocksGridDataRef level = Level({{"AA", "AB"}});
  PiecesOf(level)[0].worldPosition = {0, 0, 0};
  // The single box sits in the notch of the corner piece. Touching is allowed, and moving it up by
  // one unit is enough to make the two overlap.
  PiecesOf(level)[1].worldPosition = {48, -48, 0};
  EXPECT_THAT(FaultsOf({level}), testing::Not(Contains(HasSubstr("overlap"))));

  PiecesOf(level)[1].worldPosition.y += 1;
  EXPECT_THAT(FaultsOf({level}), Contains(HasSubstr("boxes 0 and 1 overlap in the tray")));
}

}  // namespace
}  // namespace com::Vantrel
