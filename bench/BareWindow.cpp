// The least that a game can be: a window that shows one picture sixty times a second.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    constexpr int kWidth = 1152, kHeight = 768;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    if (argc == 2 && SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) == 0) {
        picture = IMG_LoadTexture(renderer, argv[1]);
    }
    if (!picture) {
        SDL_Log("Usage: kestrova-bare-window PICTURE. %s", SDL_GetError());
        return 1;
    }
    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 1; !SDL_QuitRequested(); ++frame) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const Uint64 due = start + frame * 1000 / 60, now = SDL_GetTicks64();
        if (due > now) SDL_Delay(due - now);
    }
    SDL_Quit();
}
