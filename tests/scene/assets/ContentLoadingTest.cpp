/*
 * Tests how the game's content loads by spoiling a scratch copy of the data folder and looking at
 * what LoadContent makes of it. One test loads a small level and checks the cells and pieces that
 * come out; three others damage or remove files and compare the start of the AssetError message.
 * The last reads the palette alone, where damage gives a plain palette instead of an error. Each
 * ScratchData deletes its folder at the end of its scope, so damage never reaches another test.
 */
#include <gmock/gmock.h>

#include "ScratchData.h"
#include "scene/assets/Assets.h"
#include "scene/assets/Content.h"

namespace com::Vantrel {
namespace {

using support::ScratchData;
using testing::StartsWith;

constexpr const char* kLevelFile = "levels/02.json";
// A valid 3 x 3 level, from which the level refusals below depart in one field each. Piece 0 is a
// flipped T on the top row and the middle cell; piece 1 is a two-cell bar turned upright in the
// first column. That leaves three holes, and two moves are just enough for two pieces.
constexpr const char* kLevel = R"({"subLevels": [{
  "movesInLevel": 2, "rows": ["AAA", "BA.", "B.."], "cellProfiles": ["---", "--c", "-tt"],
  "attributes": {"wooden": [[0, 1]]},
  "initialOptions": [
    {"template": "t_up", "isFlipped": true, "orientation": "Vertical", "worldPosition": [-180, 5]},
    {"template": "two_horizontal", "RotationCW": 1, "boxType": "Type_B"}]}]})";

// Yields the message of the refusal, or a fixed text that matches none of the expected beginnings,
// so that a load which succeeds fails the expectation. Exceptions of other types pass through to
// the test.
std::string RefusalOf(const ScratchData& data) {
  try {
    LoadContent(Assets(data.folder(), data.sprites()));
    return "nothing was refused";
  } catch (const AssetError& error) {
    return error.what();
  }
}

std::string Repeated(const std::string& row, int times) { return ScratchData::Json(std::vector(times, row)).dump(); }

TEST(ContentLoading, ReadsALevelCellByCell) {
  const ScratchData data;
  data.Set(kLevelFile, "", kLevel);
  const Assets assets(data.folder(), data.sprites());
  Content content = LoadContent(assets);
  const BlocksGridData& level = *content.catalogue->levels.at(1).subLevels.at(0);

  EXPECT_EQ(level.size, Vec2i(3, 3));
  // Coordinates are {column, row}: this is the 'B' at the start of the second row, so the cell
  // belongs to piece 1.
  const BlockData& open = level.blocksData[{0, 1}];
  EXPECT_EQ(open.state, BlockData::State::Empty);
  EXPECT_EQ(open.solutiongroupID(), 1);
  EXPECT_EQ(open.profile, content.configDatabase->defaultBlockProfile);
  EXPECT_TRUE(open.HasAttribute(content.identities.Named("wooden")));
  const BlockData& hole = level.blocksData[{2, 1}];
  EXPECT_EQ(hole.state, BlockData::State::Disabled);
  EXPECT_EQ(hole.profile->itemProfile->sprite, assets.Picture("items/cone"));
  const auto& pieces = level.generatorModifier.initialOptions;
  EXPECT_EQ(pieces.at(0).worldPosition, Vec3(-180, 5, 0));
  EXPECT_EQ(pieces.at(1).GetSpecialSprite(), assets.Picture("boxes/two_horizontal_b"));
}

TEST(ContentLoading, RefusesAMalformedLevelWithFileFieldAndReason) {
  const std::array<std::string, 3> cases[] = {
      {"rows/1", R"("BA")", "rows[1]: has 2 cells, but the first row has 3"},
      {"rows", "[]", "rows: has 0 rows, but must have from 1 to 20"},
      {"rows", Repeated("A", 21), "rows: has 21 rows"},
      {"rows", Repeated(std::string(21, 'A'), 1), "rows: has 21 columns"},
      {"rows/2", R"("B.C")", "rows[2]: 'C' in column 2 is neither a hole nor the slot of an entry"},
      {"rows/2", R"("B.B")", "initialOptions[1]: the cells marked 'B' do not have its shape"},
      {"rows", R"(["AAA", ".A.", "..."])", "initialOptions[1]: the cells marked 'B' do not have its shape"},
      {"initialOptions/0/isFlipped", "false", "initialOptions[0]: the cells marked 'A' do not have its shape"},
      {"initialOptions/0/template", R"("piano")", "initialOptions[0].template: there is no shape \"piano\""},
      {"initialOptions/1/RotationCW", "2000000001", "initialOptions[1].RotationCW: is too large"},
      {"movesInLevel", "2147483647", "movesInLevel: is too large"},
      {"initialOptions", "[]", "initialOptions: has 0 pieces"},
      {"movesInLevel", "1", "movesInLevel: 1 moves cannot place 2 pieces"},
      {"cellProfiles", R"(["---"])", "cellProfiles: must have the size of \"rows\""},
      {"cellProfiles/0", R"("-?-")", "cellProfiles[0]: '?' in column 1 is not the letter of a cell profile"},
      {"attributes/wooden/0", "[3, 0]", "attributes.wooden[0]: lies outside the board"},
      {"attributes/glass", "[]", "attributes.glass: is not an attribute"},
      {"hasManHole", "true", "manHoleLidDragManager: is missing"},
      {"manHoleLidDragManager", R"("drain")", "manHoleLidDragManager: there is no lid set \"drain\""},
      {"hasEarthQuake", "true", "hasEarthQuake: is not a known field"},
  };
  const ScratchData data;
  for (const auto& [field, value, refusal] : cases) {
    // All cases share one folder, so the level is restored first; otherwise the damage of an
    // earlier case would still be there and could be reported instead.
    data.Set(kLevelFile, "", kLevel);
    // The field "rows/1" becomes "/subLevels/0/rows/1" and replaces one row, while a name that
    // kLevel lacks, such as hasManHole, is added to the sub-level.
    data.Set(kLevelFile, "/subLevels/0/" + field, value);
    EXPECT_THAT(RefusalOf(data), StartsWith("levels/02.json: subLevels[0]." + refusal));
  }
}

TEST(ContentLoading, RefusesMalformedShapesProfilesAndUnlocks) {
  const std::array<std::string, 4> cases[] = {
      {"shapes.json", "/single/rows", R"(["X", "XX"])", "single.rows[1]: has 2 cells"},
      {"shapes.json", "/single/rows", R"(["x"])", "single.rows[0]: 'x' in column 0 is neither"},
      {"shapes.json", "/single/rows", R"(["XO"])", "single.rows: must have an 'X' on each of its edges"},
      {"shapes.json", "/single/boxProfile", R"("tin")", "single.boxProfile: there is no box profile"},
      {"box_profiles.json", "/single/boxSprites/1", R"("boxes/tin")", "single.boxSprites[1]: there is no picture"},
      {"box_profiles.json", "/single/boxSprites/1", R"("boxes/t_up_a")", "single.boxSprites[1]: is 520 x 396, but"},
      {"box_profiles.json", "/single/boxSprites", R"(["boxes/single_a"])", "single.boxSprites: must have a picture"},
      {"cell_profiles.json", "/cone/letter", R"("-")", "cone.letter: is another profile's too"},
      {"box_unlocks.json", "/0/unlockLevel", "0", "[0].unlockLevel: must be 1 or more"},
      {kLevelFile, "/subLevels", "[]", "subLevels: must have a sub-level"},
  };
  for (const auto& [file, pointer, value, refusal] : cases) {
    // A fresh copy for each case, because the cases damage different files and restoring a single
    // one would not mend the others.
    const ScratchData data;
    data.Set(file, pointer, value);
    EXPECT_THAT(RefusalOf(data), StartsWith(file + ": " + refusal));
  }
}

TEST(ContentLoading, RefusesAGapInTheLevelsEvenAtTheEnd) {
  const ScratchData data;
  // The first file is still missing in the second round, where the lower number has to be the one
  // reported. In the opposite order the second expectation would meet the message for 07 again.
  for (const std::string file : {"levels/20.json", "levels/07.json"}) {
    data.Remove(file);
    EXPECT_THAT(RefusalOf(data), StartsWith(file + ": is missing"));
  }
}

// The message window draws in the palette as it stands, and still draws when it is damaged.
TEST(ContentLoading, APaletteForWhatMustDrawIsTheFoldersOrElsePlain) {
  const ScratchData data;
  data.Set("palette.json", "/orange", R"("#102030")");
  EXPECT_EQ(Assets::PaletteOrPlain(data.folder()).orange.ToHex(), "102030");

  // A number is no colour here, and this one bad entry makes the whole palette plain: ink and
  // cream were not touched, yet they come out black and white.
  data.Set("palette.json", "/orange", "7");
  const Palette plain = Assets::PaletteOrPlain(data.folder());
  EXPECT_EQ(plain.ink.ToHex(), "000000");
  EXPECT_EQ(plain.cream.ToHex(), "FFFFFF");
  EXPECT_NE(plain.orange.ToHex(), plain.white.ToHex()) << "the button's label must show on it";
}

}  // namespace
}  // namespace com::Vantrel
