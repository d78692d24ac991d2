#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

/// Draws recorded frames with SDL's own batching 2D renderer, as well as that can: on OpenGL ES 2 too,
/// without a clear, and without blending where the picture is opaque.
class SdlBaseline {
public:
    explicit SdlBaseline(engine::Size size);

    /// Converts a frame, and loads its pictures.
    void Record(const engine::DrawList& list);
    /// Draws and presents the next frame, and after the last one the first again.
    void DrawNext();

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
    };

    SDL_Texture* Load(const std::string& file);

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    /// It owns the textures.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::map<std::string, SDL_Texture*> textures;
    std::vector<std::vector<Batch>> frames;
    size_t next = 0;
};
