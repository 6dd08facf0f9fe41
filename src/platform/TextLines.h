#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How wide a piece of text is drawn, in pixels.
using TextMeasure = std::function<int(std::string_view)>;

/// Breaks UTF-8 text into lines that are no wider than `width`: at spaces, and within a word that is wider alone, such
/// as a folder's path, after a '/', so that each line ends at the end of a folder's name. Only a part that is wider
/// still is broken where it must, and never within a character. A line break in the text is kept.
std::vector<std::string> BreakIntoLines(std::string_view text, int width, const TextMeasure& measure);

}  // namespace platform
