#pragma once

#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class PhysicsSprite;

/// A node that shows a rectangle of a texture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// These never give null: when the picture is missing, it is reported and the sprite has no texture.
    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrameName(std::string_view name);

    /// Shows a whole texture, in the blend that suits it. Null shows nothing.
    void setTexture(Texture* value);
    void setTexture(const std::string& file) { setTexture(textures().get(file)); }
    Texture* getTexture() const { return texture; }

    /// Shows a frame; null or an unknown name changes nothing. The flip stays.
    void setFrame(SpriteFrame* value);
    void setFrame(std::string_view name) { setFrame(spriteFrames().require(name)); }
    /// The frame set last; null once a whole texture was set.
    SpriteFrame* getFrame() const { return frame; }

    /// In pixels from the texture's top-left corner; it gives the sprite its size. Beyond the texture,
    /// the pixels of its edge repeat.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect; }

    void setFlippedX(bool flipped) { flippedX = flipped; }
    bool isFlippedX() const { return flippedX; }
    void setBlend(Blend value) { blend = value; }
    Blend getBlend() const { return blend; }

    /// The corners in the sprite's own space. The sprite must have a texture.
    Quad getQuad() const;
    void draw(Renderer& renderer, const Mat4& transform) override;

    /// Null for any other kind of sprite. Unlike a dynamic cast, it is cheap enough for every frame.
    virtual PhysicsSprite* asPhysicsSprite() { return nullptr; }

private:
    void useTexture(Texture* value);

    RefPtr<Texture> texture;
    RefPtr<SpriteFrame> frame;
    Rect textureRect;
    Blend blend = Blend::Premultiplied;
    bool flippedX = false;
};

/// A parent for the sprites of one sheet. With nothing else between them, they take one draw call.
class SpriteBatchNode : public Node {
public:
    /// `capacity` is the number of children to make room for; more are welcome.
    SpriteBatchNode(const std::string& textureFile, size_t capacity);

    /// Null when the file is missing.
    Texture* getTexture() const { return texture; }

private:
    RefPtr<Texture> texture;  ///< Keeps the sheet loaded while the node has no children.
};

/// A sprite of any class that shows a picture file or a frame. Null when there is no such picture.
template <class Kind = Sprite>
Kind* tryCreateSprite(const std::string& file) {
    Kind* sprite = create<Kind>();
    sprite->setTexture(file);
    return sprite->getTexture() ? sprite : nullptr;
}
template <class Kind = Sprite>
Kind* tryCreateSprite(SpriteFrame* frame) {
    Kind* sprite = create<Kind>();
    sprite->setFrame(frame);
    return sprite->getTexture() ? sprite : nullptr;
}

/// The blend that suits a texture's colours.
Blend blendFor(const Texture& texture);
/// A colour and an opacity as the vertices of that blend need them.
Color4 vertexColor(Color3 color, uint8_t opacity, Blend blend);
inline Color4 vertexColor(const Node& node, Blend blend) {
    return vertexColor(node.getColor(), node.getOpacity(), blend);
}

}  // namespace engine
