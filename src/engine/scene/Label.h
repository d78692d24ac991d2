#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// A UTF-8 text in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
class Label : public Node {
public:
    Label(const std::string& fontFile, std::string_view firstText);
    static Label* create(const std::string& fontFile, std::string_view text) {
        return engine::create<Label>(fontFile, text);
    }

    /// Costs nothing when the label has this text already.
    void setText(std::string_view value);
    const std::string& getText() const { return text; }

    /// Where the lines stand within the label's width. Left at first.
    void setAlignment(TextAlignment value);
    /// Lines wrap at spaces to stay within this width, before scaling; 0 is no limit.
    /// The label is as wide as its longest line.
    void setMaxLineWidth(float width);
    /// The same, but the label is exactly this wide.
    void setFixedWidth(float width);

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct PlacedGlyph {
        Texture* texture = nullptr;
        Rect source;
        Rect box;
    };

    void layOut();

    const Font& font;
    std::string text;
    TextAlignment alignment = TextAlignment::Left;
    float lineLimit = 0;
    bool fillsLineLimit = false;
    std::vector<PlacedGlyph> glyphs;
};

}  // namespace engine
