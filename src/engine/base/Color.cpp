/*
 * Converts between hex text and float channels by way of one byte per channel, so red, green and
 * blue survive being read and written back.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cmath>

#include "engine/base/Math.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "12G456" is refused.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha byte: FF8000 becomes FF8000FF, and the shifts below fit both
  // lengths.
  if (text.size() == 6) bits = bits << 8 | 0xFF;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
