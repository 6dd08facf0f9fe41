#include "platform/render/PixelTexture.h"

#include <atomic>
#include <vector>

#include "platform/pictures/Pixels.h"

namespace platform {
namespace {

// Row by row, each column's count of opaque texels that end in the row makes a histogram, and the largest rectangle
// under it is found with a stack of the columns whose counts still rise: each texel is looked at once.
PixelRect LargestOpaquePart(const SDL_Surface& pixels) {
  const engine::Vec2i size = SizeOf(pixels);
  std::vector<int> heights(static_cast<std::size_t>(size.x) + 1, 0);  // the last stays 0, to empty the stack
  std::vector<int> rising;
  PixelRect largest;
  for (int y = 0; y < size.y; ++y) {
    const std::span<const std::uint32_t> row = RowOf(pixels, y);
    for (int x = 0; x < size.x; ++x) heights[x] = row[x] >> 24 == 0xFF ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= size.x; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const PixelRect found{{left, y + 1 - height}, {x, y + 1}};
        if (found.Area() > largest.Area()) largest = found;
      }
      rising.push_back(x);
    }
  }
  return largest;
}

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> made = 0;
  return ++made;
}

}  // namespace

PixelTexture::PixelTexture(Owned<SDL_Surface> pixels)
    : Texture(SizeOf(*pixels)),
      _pixels(std::move(pixels)),
      _serial(NextSerial()),
      _opaquePart(LargestOpaquePart(*_pixels)) {}

}  // namespace platform
