#include <cstdlib>
#include <iostream>
#include <string_view>

#include <SDL.h>

namespace {

constexpr Uint64 kFrameMilliseconds = 1000 / 60;

/// Sleeps until the next frame is due, and makes up for no late one.
void WaitForNextFrame(Uint64& next) {
  next = std::max(next + kFrameMilliseconds, SDL_GetTicks64());
  SDL_Delay(static_cast<Uint32>(next - SDL_GetTicks64()));
}

/// An opaque picture as large as the output, of colours that change from pixel to pixel, so that no copy of it can
/// take a short cut.
SDL_Texture* WholePicture(SDL_Renderer& renderer) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | (x * 255 / width) << 16 | (y * 255 / height) << 8 | (x ^ y);
  }
  SDL_Texture* picture = SDL_CreateTextureFromSurface(&renderer, pixels);
  SDL_FreeSurface(pixels);
  if (picture) SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  return picture;
}

/// Changes a few pixels and shows them alone, as the game shows what changed.
void ChangeALittle(SDL_Window& window, SDL_Renderer& renderer, Uint8 frame) {
  const SDL_Rect square{frame % 64, 0, 4, 4};
  SDL_SetRenderDrawColor(&renderer, frame, 255 - frame, 128, 255);
  SDL_RenderFillRect(&renderer, &square);
  SDL_RenderFlush(&renderer);
  SDL_UpdateWindowSurfaceRects(&window, &square, 1);
}

}  // namespace

// The least that a program with a window and a renderer can be: what the game's start and memory are held against.
// With "every-frame" it copies a picture as large as the window to the screen 60 times a second: a whole frame drawn
// as cheaply as the renderer can, which is what the game's drawing is held against. With "a-little-every-frame" it
// changes 16 pixels 60 times a second, drawing on the window's own pixels in software as the game does: what a frame
// costs however little it shows.
int main(int argc, char** argv) {
  const std::string_view mode = argc == 4 ? argv[3] : "";
  const bool isLittle = mode == "a-little-every-frame";
  const bool isEveryFrame = isLittle || mode == "every-frame";
  if (argc != 3 && !isEveryFrame) {
    std::cerr << "usage: bare-window WIDTH HEIGHT [every-frame | a-little-every-frame]\n";
    return EXIT_FAILURE;
  }
  if (isLittle) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
                                        std::atoi(argv[2]), SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, isLittle ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* picture = renderer && isEveryFrame && !isLittle ? WholePicture(*renderer) : nullptr;
  if (!renderer || (isEveryFrame && !isLittle && !picture)) {
    std::cerr << "bare-window: " << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }

  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_Event event{};
  for (Uint64 next = SDL_GetTicks64(); event.type != SDL_QUIT;) {
    if (isLittle) {
      ChangeALittle(*window, *renderer, static_cast<Uint8>(next / kFrameMilliseconds));
    } else if (picture) {
      SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    } else {
      SDL_RenderClear(renderer);
    }
    if (!isLittle) SDL_RenderPresent(renderer);
    if (isEveryFrame) {
      WaitForNextFrame(next);
      while (SDL_PollEvent(&event) && event.type != SDL_QUIT) continue;
    } else if (!SDL_WaitEvent(&event)) {
      break;
    }
  }
  SDL_Quit();
}
