#include "engine/scene/Label.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Line = std::u32string_view;

/// Calls `place` with each glyph of a line and its pen position, and returns the line's width.
template <class Place>
float walkLine(const Font& font, Line line, Place place) {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t code : line) {
        const Font::Glyph* glyph = font.findGlyph(code);
        if (!glyph) continue;
        pen += font.getKerning(std::exchange(previous, code), code);
        place(*glyph, pen);
        pen += glyph->advance;
    }
    return pen;
}

float measure(const Font& font, Line line) {
    return walkLine(font, line, [](const Font::Glyph&, float) {});
}

/// How much of a paragraph goes on its first line: whole words, or as much of an overlong word as fits.
size_t fittingLength(const Font& font, Line paragraph, float limit) {
    if (limit <= 0) return paragraph.size();
    size_t length = std::min<size_t>(1, paragraph.size());
    while (length < paragraph.size() && measure(font, paragraph.substr(0, length + 1)) <= limit) ++length;
    if (length == paragraph.size()) return length;
    const size_t space = paragraph.rfind(' ', length);
    return space != Line::npos && space > 0 ? space : length;
}

std::vector<Line> breakIntoLines(const Font& font, Line text, float limit) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, fittingLength(font, text.substr(0, text.find('\n')), limit)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

Label::Label(const std::string& fontFile, std::string_view firstText)
    : font(fonts().get(fontFile)), text(firstText) {
    setAnchorPoint({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string_view value) {
    if (value == text) return;
    text = value;
    layOut();
}

void Label::setAlignment(TextAlignment value) {
    alignment = value;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    lineLimit = width;
    fillsLineLimit = false;
    layOut();
}

void Label::setFixedWidth(float width) {
    lineLimit = width;
    fillsLineLimit = true;
    layOut();
}

void Label::layOut() {
    const float pixelsPerUnit = director().getContentScale();
    const std::u32string codePoints = decodeUtf8(text);
    const std::vector<Line> lines = breakIntoLines(font, codePoints, lineLimit * pixelsPerUnit);

    float width = fillsLineLimit ? lineLimit * pixelsPerUnit : 0;
    for (const Line line : lines) width = std::max(width, measure(font, line));
    float top = font.lineHeight * static_cast<float>(lines.size());
    setContentSize({width / pixelsPerUnit, top / pixelsPerUnit});

    const float slackShare = alignment == TextAlignment::Left     ? 0
                             : alignment == TextAlignment::Center ? 0.5f
                                                                  : 1;
    glyphs.clear();
    for (const Line line : lines) {
        const float left = std::floor((width - measure(font, line)) * slackShare);
        walkLine(font, line, [&](const Font::Glyph& glyph, float pen) {
            Texture* texture = font.pages.at(glyph.page).texture;
            if (!texture || glyph.rect.width <= 0) return;
            const Vec2 topLeft = Vec2{left + pen + glyph.offset.x, top - glyph.offset.y} / pixelsPerUnit;
            const Size size{glyph.rect.width / pixelsPerUnit, glyph.rect.height / pixelsPerUnit};
            glyphs.push_back({texture, glyph.rect, Rect::anchored(topLeft, size, {0, 1})});
        });
        top -= font.lineHeight;
    }
}

void Label::draw(Renderer& renderer, const Mat4& transform) {
    if (getOpacity() == 0) return;
    for (const auto& [texture, source, box] : glyphs) {
        const Blend blend = blendFor(*texture);
        renderer.addQuad(texture, blend,
                         Quad::make(box, source, texture->getSize(), vertexColor(*this, blend)), transform);
    }
}

}  // namespace engine
