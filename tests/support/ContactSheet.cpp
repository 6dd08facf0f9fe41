/*
 * Collects frames of the running game as snapshots of one size and pastes them into a single PNG,
 * left to right and then downwards, in the order they were added.
 */
#include "support/ContactSheet.h"

#include <SDL_image.h>

#include "engine/draw/DrawList.h"
#include "platform/pictures/Pixels.h"
#include "support/HeadlessGame.h"
#include "support/ScreenFile.h"

namespace support {

void ContactSheet::AddFrame() {
  engine::DrawList list;
  engine::Runtime::Current().Draw(list);
  _frames.emplace_back(list, Data(), _frameSize);
}

void ContactSheet::Save(const std::string& name) const {
  const int count = static_cast<int>(_frames.size());
  // Rounds the number of rows up: seven frames in three columns need (7 + 2) / 3 = 3.
  const auto sheet = platform::NewSurface(_frameSize * engine::Vec2i(_columns, (count + _columns - 1) / _columns));
  for (int i = 0; i < count; ++i) {
    SDL_Rect place{i % _columns * _frameSize.x, i / _columns * _frameSize.y, _frameSize.x, _frameSize.y};
    SDL_BlitSurface(&_frames[i].pixels(), nullptr, sheet.get(), &place);
  }
  if (IMG_SavePNG(sheet.get(), ScreenFile(name).c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace support
