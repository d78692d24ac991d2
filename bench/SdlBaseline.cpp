/*
 * Replays our frames through SDL's renderer, so that the cost of the same picture can be compared.
 * `Record` turns each draw list into textures and triangles in advance, which leaves `DrawNext`
 * only to submit and present them. At least one frame must be recorded before the first draw,
 * because the frame index is a remainder by their number.
 */
#include "SdlBaseline.h"

#include "engine/storage/Files.h"

using namespace engine;

SdlBaseline::SdlBaseline(Size size) {
    // SDL reads these when it creates the window, the renderer and the textures, so they must be
    // set first.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window.reset(SDL_CreateWindow("", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), 0));
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
        SDL_Log("Cannot start SDL's renderer: %s", SDL_GetError());
        std::exit(1);
    }
}

SDL_Texture* SdlBaseline::Load(const std::string& file) {
    // A reference into the map: the assignment further down fills the cache entry itself.
    SDL_Texture*& texture = textures[file];
    if (texture) return texture;
    const RefPtr<Image> image = Image::decode(files().read(file).value_or(""));
    const bool isRgb = image->getFormat() == Image::Format::Rgb;
    texture = SDL_CreateTexture(renderer.get(), isRgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32,
                                SDL_TEXTUREACCESS_STATIC, image->getWidth(), image->getHeight());
    SDL_UpdateTexture(texture, nullptr, image->getPixels().data(), image->getWidth() * (isRgb ? 3 : 4));
    // A source factor of one suits colours already multiplied by their alpha; SDL's standard
    // blending would multiply them again.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture, image->isOpaque() ? SDL_BLENDMODE_NONE : premultiplied);
    return texture;
}

void SdlBaseline::Record(const DrawList& list) {
    std::vector<Batch>& frame = frames.emplace_back();
    for (const DrawList::Batch& batch : list.batches) {
        Batch& converted = frame.emplace_back();
        converted.texture = Load(batch.texture->getFile());
        for (size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
            const auto& [topLeft, bottomLeft, topRight, bottomRight] = list.quads[i];
            // Two triangles that share the edge from bottom left to top right, so 10 quads become
            // 60 vertices.
            for (const auto& [at, z, color, uv] :
                 {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}) {
                // Our y grows upwards and SDL's downwards: in a window 768 high, 700 becomes 68.
                converted.vertices.push_back({{at.x, list.windowSize.height - at.y},
                                              {color.r, color.g, color.b, color.a},
                                              {uv.x, uv.y}});
            }
        }
    }
}

void SdlBaseline::DrawNext() {
    for (const auto& [texture, vertices] : frames[next++ % frames.size()]) {
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    }
    SDL_RenderPresent(renderer.get());
}
