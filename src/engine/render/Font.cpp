/*
 * Reads bitmap fonts from their text description and keeps them by file name. `Font::parse` cuts
 * the text into lines, and `readLine` files each one under its leading word in the font's maps.
 * `FontCache::get` then attaches the page textures, which parsing leaves empty.
 */
#include "engine/render/Font.h"

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// One line of a font file: a word, then `name=value` pairs whose values may be quoted.
struct Line {
    // A view into the text being parsed, which must outlast it.
    std::string_view content;

    std::string_view kind() const { return content.substr(0, content.find(' ')); }

    std::string_view text(const std::string& name) const {
        // The leading space and the equals sign make the whole name match, not part of a longer
        // one: `x` does not find `xoffset=`.
        const std::string marker = " " + name + "=";
        const size_t at = content.find(marker);
        if (at == content.npos) return {};
        std::string_view rest = content.substr(at + marker.size());
        const bool quoted = rest.starts_with('"');
        if (quoted) rest.remove_prefix(1);
        // A quoted value runs to the closing quote and may hold spaces. If the end mark is
        // missing, the value is the rest of the line.
        return rest.substr(0, rest.find(quoted ? '"' : ' '));
    }

    // A missing or unreadable number counts as 0.
    int whole(const std::string& name) const { return parseNumber<int>(text(name)).value_or(0); }
    float pixels(const std::string& name) const { return static_cast<float>(whole(name)); }
};

// Lines of other kinds are ignored. A repeated id replaces the earlier glyph, page file or
// kerning.
void readLine(const Line& line, Font& font) {
    if (line.kind() == "common") {
        font.lineHeight = line.pixels("lineHeight");
    } else if (line.kind() == "page") {
        font.pages[line.whole("id")].file = line.text("file");
    } else if (line.kind() == "char") {
        font.glyphs[line.whole("id")] = {
            .rect = {line.pixels("x"), line.pixels("y"), line.pixels("width"), line.pixels("height")},
            .offset = {line.pixels("xoffset"), line.pixels("yoffset")},
            .advance = line.pixels("xadvance"),
            .page = line.whole("page")};
    } else if (line.kind() == "kerning") {
        font.kernings[{line.whole("first"), line.whole("second")}] = line.pixels("amount");
    }
}

}  // namespace

std::optional<Font> Font::parse(std::string_view text) {
    Font font;
    for (size_t start = 0; start < text.size();) {
        // The last line may lack a newline; `end` is then the text's size, and the next start lies
        // beyond it, which ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        readLine({trim(text.substr(start, end - start))}, font);
        start = end + 1;
    }
    // Done after the last line, so pages may be declared after their glyphs. Each glyph that
    // remains has an entry in `pages`.
    std::erase_if(font.glyphs, [&](const auto& entry) { return !font.pages.contains(entry.second.page); });
    if (font.lineHeight <= 0 || font.glyphs.empty()) return std::nullopt;
    return font;
}

const Font::Glyph* Font::findGlyph(char32_t code) const {
    const auto entry = glyphs.find(code);
    return entry != glyphs.end() ? &entry->second : nullptr;
}

float Font::getKerning(char32_t first, char32_t second) const {
    // The order of the pair matters: a kerning for A then V says nothing of V then A.
    const auto entry = kernings.find({first, second});
    return entry != kernings.end() ? entry->second : 0;
}

const Font& FontCache::get(const std::string& file) {
    // The entry is made before the file is read, so a bad file is tried and reported once, and
    // later calls return the same empty font. Map entries do not move, so returned references
    // survive later insertions.
    const auto [entry, isNew] = loaded.try_emplace(file);
    Font& font = entry->second;
    if (!isNew) return font;

    if (std::optional<Font> parsed = Font::parse(files().read(file).value_or(""))) {
        font = std::move(*parsed);
        for (auto& [id, page] : font.pages) page.texture = textures().get(fileBeside(file, page.file));
    } else {
        files().reportBadFile(file, "it is not a bitmap font");
    }
    return font;
}

}  // namespace engine
