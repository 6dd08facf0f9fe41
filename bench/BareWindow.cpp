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

}  // namespace

// The least that a program with a window and a renderer can be: what the game's start and memory are held against.
// With "every-frame" it copies a picture as large as the window to the screen 60 times a second: a whole frame drawn
// as cheaply as the renderer can, which is what the game's drawing is held against.
int main(int argc, char** argv) {
  const bool isEveryFrame = argc == 4 && std::string_view(argv[3]) == "every-frame";
  if (argc != 3 && !isEveryFrame) {
    std::cerr << "usage: bare-window WIDTH HEIGHT [every-frame]\n";
    return EXIT_FAILURE;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
                                        std::atoi(argv[2]), SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* picture = renderer && isEveryFrame ? WholePicture(*renderer) : nullptr;
  if (!renderer || (isEveryFrame && !picture)) {
    std::cerr << "bare-window: " << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }

  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_Event event{};
  for (Uint64 next = SDL_GetTicks64(); event.type != SDL_QUIT;) {
    if (picture) {
      SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    } else {
      SDL_RenderClear(renderer);
    }
    SDL_RenderPresent(renderer);
    if (isEveryFrame) {
      WaitForNextFrame(next);
      while (SDL_PollEvent(&event) && event.type != SDL_QUIT) continue;
    } else if (!SDL_WaitEvent(&event)) {
      break;
    }
  }
  SDL_Quit();
}
