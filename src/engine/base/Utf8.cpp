/*
 * Decodes and encodes UTF-8 one character at a time. The count of leading one bits gives a byte's
 * role: none for ASCII, one for a continuation, two to four for the start of a sequence of that
 * length.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLongestSequence = 4;
constexpr int kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuationMark = 0x80;

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }
bool IsContinuation(char byte) { return LeadingOnes(byte) == 1; }

char TakeByte(std::string_view& text) {
  const char byte = text.front();
  text.remove_prefix(1);
  return byte;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const char first = TakeByte(text);
  const int length = LeadingOnes(first);
  if (length == 0) return first;
  if (length == 1 || length > kLongestSequence) return kReplacement;

  char32_t character = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text, so the character after a cut-off sequence is
    // still read.
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    character = character << kPayloadBits | (TakeByte(text) & kPayloadMask);
  }
  return character;
}

// Drops the trailing continuation bytes and then the byte before them, so a multi-byte character
// goes whole.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::string ToUtf8(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  std::string bytes(length, '\0');
  for (int i = length - 1; i > 0; --i, character >>= kPayloadBits) {
    bytes[i] = static_cast<char>(kContinuationMark | (character & kPayloadMask));
  }
  // The low byte of the shifted 0xFF00 is the length mark, 0xC0 for two bytes: U+00E9 becomes C3
  // A9.
  bytes[0] = static_cast<char>(0xFF00 >> length | character);
  return bytes;
}

}  // namespace engine
