/*
 * Tests the game data from both sides: damaged copies of the folder must be refused with the name
 * of the damaged file, and the whole data must give sprites and a font with believable measures.
 */
#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "platform/data/GameData.h"
#include "support/HeadlessGame.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using engine::Vec2;
using support::Data;

TEST(GameDataTest, AMissingCutOrAlteredFileIsRefusedByName) {
  const support::TemporaryFolder folder;
  copy(support::DataFolder(), folder.path(), std::filesystem::copy_options::recursive);
  const auto expectRefusal = [&](const std::string& name) {
    EXPECT_THAT([&] { GameData data(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
  };

  for (const std::string name :
       {"art/index.json", "art/ui/star.png", "art/ui/star.4.png", "font.otf", "sounds/win.wav"}) {
    // Kept to be written back at the end of the round, so that only one file is damaged at a time.
    const std::string whole = *folder.Read(name);
    std::string altered = whole;
    // Flips a single bit. A changed sample in a sound would only be another sound, so there the
    // flip hits the first byte of the header.
    altered[name.ends_with("png") || name.ends_with("otf") ? whole.size() / 2 : 0] ^= 1;
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() - 20), altered}) {
      folder.Write(name, damaged);
      expectRefusal(name);
    }
    remove(folder / name);
    if (!name.ends_with("wav")) expectRefusal(name);
    folder.Write(name, whole);
  }
}

TEST(GameDataTest, PicturesKnowTheirSizeBordersShapeAndWhetherTheyAreWorthKeeping) {
  EXPECT_GT(Data().sprites().Find("ui/panel")->slice.x, 0);
  EXPECT_FALSE(Data().sprites().Find("screens/logo")->isWorthKeeping) << "only the title shows it";
  EXPECT_TRUE(Data().sprites().Find("street/road")->isWorthKeeping);

  const engine::Sprite& tee = *Data().sprites().Find("boxes/t_down_a");
  EXPECT_EQ(tee.size, Vec2(520, 396));
  // At 0.7 of the height the shape reaches out to the side, while at 0.2 only its middle is
  // filled.
  EXPECT_EQ(tee.alphaAt({0.2f, 0.7f}), 1);
  EXPECT_EQ(tee.alphaAt({0.5f, 0.2f}), 1);
  EXPECT_EQ(tee.alphaAt({0.2f, 0.2f}), 0);
  EXPECT_EQ(tee.alphaAt({1, 0}), 0);
}

TEST(GameDataTest, TheFontMeasuresAndKerns) {
  const engine::Font& font = Data().font();
  EXPECT_GT(font.Advance(0, 'W'), 2 * font.Advance(0, 'i'));
  EXPECT_GT(font.Advance(0, ' '), 0);
  // The first argument is the letter before, or 0 for none: after an A, the V moves closer.
  EXPECT_LT(font.Advance('A', 'V'), font.Advance(0, 'V'));
  EXPECT_NEAR(font.CapHeight(), 0.73f, 0.05f);
}

}  // namespace
}  // namespace platform
