/*
 * Shows a texture rectangle as one quad, sized in units from its pixels. Setting a texture or a
 * frame goes through `useTexture`, which picks the blend, and then `setTextureRect`, which sets
 * the size. The blend also decides how the vertex colours are computed, so the two must agree.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    Sprite* sprite = create();
    sprite->setFrame(name);
    return sprite;
}

// The blend is chosen again only when the texture changes, so one set by hand survives a change of
// frames within a sheet.
void Sprite::useTexture(Texture* value) {
    if (value && value != texture) blend = blendFor(*value);
    texture = value;
}

void Sprite::setTexture(Texture* value) {
    useTexture(value);
    frame = nullptr;
    setTextureRect(Rect::anchored({}, value ? value->getSize() : Size(), {}));
}

void Sprite::setFrame(SpriteFrame* value) {
    if (!value) return;
    useTexture(value->texture);
    frame = value;
    setTextureRect(value->rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect = rect;
    // A rectangle 200 pixels wide at a content scale of 2 makes a sprite 100 units wide.
    const float pixelsPerUnit = director().getContentScale();
    setContentSize({rect.width / pixelsPerUnit, rect.height / pixelsPerUnit});
}

Quad Sprite::getQuad() const {
    const Rect& rect = textureRect;
    // A negative width mirrors the picture: x 10 and width 30 become x 40 and width -30, so the
    // left corners sample the right edge.
    const Rect source = flippedX ? Rect{rect.maxX(), rect.y, -rect.width, rect.height} : rect;
    return Quad::make(Rect::anchored({}, getContentSize(), {}), source, texture->getSize(),
                      vertexColor(*this, blend));
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    // `getQuad` reads the texture's size, so the null check must come first.
    if (texture && getOpacity() > 0) renderer.addQuad(texture, blend, getQuad(), transform);
}

SpriteBatchNode::SpriteBatchNode(const std::string& textureFile, size_t capacity)
    : texture(textures().get(textureFile)) {
    reserveChildren(capacity);
}

Blend blendFor(const Texture& texture) {
    return texture.isPremultiplied() ? Blend::Premultiplied : Blend::Straight;
}

Color4 vertexColor(Color3 color, uint8_t opacity, Blend blend) {
    // Premultiplied colours carry their opacity: 200 at opacity 128 becomes 100. A factor of 255
    // leaves a channel as it is.
    const unsigned factor = blend == Blend::Premultiplied ? opacity : 255;
    const auto scaled = [factor](uint8_t channel) { return static_cast<uint8_t>(channel * factor / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

}  // namespace engine
