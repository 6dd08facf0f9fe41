#include <cstdlib>
#include <iostream>

#include <SDL.h>

// The least that a program with a window and a renderer can be: what the game's start and memory are held against.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bare-window WIDTH HEIGHT\n";
    return EXIT_FAILURE;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
                                        std::atoi(argv[2]), SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    std::cerr << "bare-window: " << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }

  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_Event event;
  do {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
  SDL_Quit();
}
