// What the game is measured against: SDL alone, drawing 72 sprites at 540 x 960 until it is stopped.
// With any argument it draws into memory, not into a window.

#include <SDL.h>

int main(int argc, char** /*argv*/) {
    constexpr int width = 540, height = 960, sprites = 72, columns = 6, side = 80, frameMilliseconds = 16;
    const bool inMemory = argc > 1;
    if (SDL_Init(inMemory ? SDL_INIT_EVENTS : SDL_INIT_VIDEO) != 0) return 1;
    SDL_Renderer* renderer =
        inMemory ? SDL_CreateSoftwareRenderer(
                       SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888))
                 : SDL_CreateRenderer(SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                       width, height, 0),
                                      -1, 0);
    if (!renderer) return 1;

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xc0ffc83d);
    SDL_Texture* sprite = SDL_CreateTextureFromSurface(renderer, picture);
    while (!SDL_QuitRequested()) {
        SDL_SetRenderDrawColor(renderer, 20, 60, 40, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < sprites; ++i) {
            const SDL_Rect place{i % columns * (width / columns), i / columns * side, side, side};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        SDL_Delay(frameMilliseconds);
    }
    SDL_Quit();
}
