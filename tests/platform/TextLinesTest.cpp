/*
 * Breaks sample texts at 100 pixels with a made-up font, in which exactly ten characters fit, and
 * compares the lines.
 */
#include <gmock/gmock.h>

#include "platform/TextLines.h"

namespace platform {
namespace {

/// Ten pixels a character, however many bytes it takes.
int Monospaced(std::string_view text) {
  // UTF-8's continuation bytes start with the bits 10, so "é", of two bytes, counts once.
  return 10 * static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(TextLinesTest, BreakAtSpacesThenAfterASlashAndOnlyThenWithinAWord) {
  using Lines = std::vector<std::string>;
  // "/home/zoë/" just fits: ten characters, though eleven bytes.
  const std::pair<std::string, Lines> cases[] = {
      {"one two three four", {"one two", "three four"}},
      {"First.\n\nThen  more", {"First.", "", "Then more"}},
      {"see /home/zoë/.local/snugload/snugload.lock now",
       {"see", "/home/zoë/", ".local/", "snugload/", "snugload.l", "ock now"}},
      {"a /b/ c", {"a /b/ c"}},
      {"ééééééééééééé", {"éééééééééé", "ééé"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(BreakIntoLines(text, 100, Monospaced), lines) << text;
}

}  // namespace
}  // namespace platform
