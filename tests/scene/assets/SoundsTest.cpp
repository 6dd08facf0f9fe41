/*
 * Checks the sound files themselves and then the cues that play them. The first test decodes each
 * file to floats and measures its peak, its largest step between samples, its two ends and its
 * loudness. The second searches the game's sources for the cues they name, plays each one and
 * expects exactly one sound that no other cue has used.
 */
#include <cmath>
#include <cstring>
#include <numeric>
#include <set>

#include "core/FeedbackPlayer.h"
#include "engine/store/Files.h"
#include "support/BuildFolders.h"
#include "support/GameTest.h"

namespace com::Vantrel {
namespace {

namespace fs = std::filesystem;

/// From -1 to 1. Every sound is imported as one channel of 16 bits.
std::vector<float> SamplesOf(const fs::path& file) {
  constexpr std::size_t kChunkHeader = 8;
  const std::string bytes = engine::ReadFile(file).value();
  // Skips the chunk's four-letter name and its four-byte length. The length is not read: whatever
  // follows counts as samples, so the data chunk has to be the last in the file.
  const std::string data = bytes.substr(bytes.find("data") + kChunkHeader);
  std::vector<std::int16_t> stored(data.size() / sizeof(std::int16_t));
  std::memcpy(stored.data(), data.data(), stored.size() * sizeof(std::int16_t));
  std::vector<float> samples;
  for (const std::int16_t sample : stored) samples.push_back(sample / 32768.0f);
  return samples;
}

float Peak(std::span<const float> samples) {
  // With a projection, max returns the element itself and not its projected value: for {-0.4, 0.3}
  // that is -0.4, hence the outer abs. The samples must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The root mean square of the loudest twentieth of a second, in decibels.
float Loudness(std::span<const float> samples) {
  constexpr std::size_t kWindow = 44100 / 20;
  float most = 0;
  for (std::size_t start = 0; start < samples.size(); start += kWindow / 2) {
    const auto window = samples.subspan(start, std::min(kWindow, samples.size() - start));
    most = std::max(most, std::inner_product(window.begin(), window.end(), window.begin(), 0.0f));
  }
  // Ten times the logarithm of the mean square equals twenty times that of its root: a steady 0.1
  // has a mean square of 0.01 and gives -20.
  return 10 * std::log10(most / kWindow);
}

TEST(Sounds, NoneClipsOrClicksAndTheirLevelsMatch) {
  std::set<float> levels;
  for (const fs::path& file : fs::directory_iterator(support::DataFolder() / "sounds")) {
    SCOPED_TRACE(file.filename());
    const std::vector<float> samples = SamplesOf(file);
    ASSERT_FALSE(samples.empty());
    std::vector<float> steps;
    // The first difference is the first sample itself, so a sound that starts with a jump is
    // caught too.
    std::adjacent_difference(samples.begin(), samples.end(), std::back_inserter(steps));

    EXPECT_LT(Peak(samples), 0.5f) << "two at once would clip";
    EXPECT_LT(Peak(steps), 0.1f) << "a jump is heard as a click";
    EXPECT_LT(Peak(std::array{samples.front(), samples.back()}), 0.001f) << "it must begin and end in silence";
    levels.insert(Loudness(samples));
  }
  ASSERT_FALSE(levels.empty());
  EXPECT_LT(*levels.rbegin() - *levels.begin(), 8);
}

/// The cues that the game's source files name.
std::set<FeedbackType> PlayedTypes() {
  std::set<FeedbackType> played;
  for (const fs::path& file : fs::recursive_directory_iterator(SNUGLOAD_SOURCE_DIR "/src")) {
    if (file.extension() != ".cpp") continue;
    const std::string source = engine::ReadFile(file).value();
    engine::ForEachEnumerator<FeedbackType>([&](std::string_view name, FeedbackType type) {
      if (source.find(fmt::format("FeedbackType::{}", name)) != source.npos) played.insert(type);
    });
  }
  return played;
}

using CuesTest = support::GameTest;

TEST_F(CuesTest, EveryTypeThatIsPlayedHasASoundOfItsOwn) {
  Launch();
  std::set<std::string> heard;
  for (const FeedbackType type : PlayedTypes()) {
    SCOPED_TRACE(engine::EnumName(type));
    feedback.sounds.clear();
    PlayFeedback(type);
    ASSERT_THAT(feedback.sounds, testing::SizeIs(1));
    EXPECT_TRUE(heard.insert(feedback.sounds.front()).second);
  }
  // Guards against a scan that finds no cues, with which the loop would check nothing and pass.
  EXPECT_THAT(heard, testing::Contains("win"));
}

}  // namespace
}  // namespace com::Vantrel
