#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character of a text that is not empty and gives it. A broken one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void RemoveLastCharacter(std::string& text);
std::string ToUtf8(char32_t character);

}  // namespace engine
