/*
 * Converts between XML property lists and trees of `Value`. Reading parses the XML with pugixml
 * and descends through `readValue`, which calls `readArray` and `readMap` for containers; one bad
 * element makes the whole list fail. Writing visits the tree with a `Writer` that appends one
 * indented line for each tag or simple value. The accessors of `Value` do not throw on a wrong
 * type: they answer with nothing or with a shared empty container, so callers can chain lookups
 * and check only the end result.
 */
#include "engine/storage/PropertyList.h"

#include <mbedtls/base64.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

template <class T>
std::optional<T> copyIfHeld(const Value::Content& content) {
    const T* held = std::get_if<T>(&content);
    return held ? std::optional(*held) : std::nullopt;
}

template <class T>
const T& heldOrEmpty(const Value::Content& content) {
    // One empty object for each type lives until the program ends, so the returned reference stays
    // valid whatever `content` holds.
    static const T kEmpty;
    const T* held = std::get_if<T>(&content);
    return held ? *held : kEmpty;
}

// Wraps what a reader returned and passes its failure on unchanged.
template <class T>
std::optional<Value> toValue(std::optional<T> content) {
    return content ? std::optional(Value(std::move(*content))) : std::nullopt;
}

/// Runs one direction of base 64; neither makes a text more than twice as long.
std::optional<std::string> convertBase64(decltype(mbedtls_base64_encode) convert, std::string_view input) {
    // Encoding turns 3 bytes into 4 characters, rounds up and needs room for a closing zero: 1
    // byte takes 5, and 10 are given. The added 8 matter for such short inputs.
    std::string output(input.size() * 2 + 8, '\0');
    size_t length = 0;
    if (convert(reinterpret_cast<unsigned char*>(output.data()), output.size(), &length,
                reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 0) {
        return std::nullopt;
    }
    // `length` leaves out the encoder's closing zero, so this cuts it off with the unused room.
    output.resize(length);
    return output;
}

// Reading

pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

// Declared early because containers and their items read each other in turn.
std::optional<Value> readValue(pugi::xml_node element, int depth);

std::optional<ValueArray> readArray(pugi::xml_node array, int depth) {
    ValueArray values;
    for (auto item = elementFrom(array.first_child()); item; item = elementFrom(item.next_sibling())) {
        std::optional<Value> value = readValue(item, depth + 1);
        // No item is skipped, as that would shift the indexes of those after it.
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<ValueMap> readMap(pugi::xml_node dict, int depth) {
    ValueMap values;
    // Children come in pairs, a key and then its value. A last key without a value yields a null
    // node, which `readValue` refuses, so the dictionary fails.
    for (auto key = elementFrom(dict.first_child()); key;) {
        const pugi::xml_node item = elementFrom(key.next_sibling());
        std::optional<Value> value = readValue(item, depth + 1);
        if (std::string_view(key.name()) != "key" || !value) return std::nullopt;
        // When a key occurs twice, the later value wins.
        values.insert_or_assign(key.child_value(), std::move(*value));
        key = elementFrom(item.next_sibling());
    }
    return values;
}

std::optional<Value> readValue(pugi::xml_node element, int depth) {
    // The root has depth 0, so an element at depth 64 is still read and one at 65 fails the whole
    // list.
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view type = element.name();
    std::string text = element.child_value();
    if (type == "true" || type == "false") return Value(type == "true");
    if (type == "string" || type == "date") return Value(std::move(text));
    if (type == "array") return toValue(readArray(element, depth));
    if (type == "dict") return toValue(readMap(element, depth));
    if (type == "data") {
        // Encoded data is usually broken into indented lines; the blanks go before decoding. The
        // character must be unsigned, or bytes from 128 up could count as negative and vanish too.
        std::erase_if(text, [](unsigned char c) { return c <= ' '; });
        return toValue(convertBase64(mbedtls_base64_decode, text));
    }
    if (type != "integer" && type != "real") return std::nullopt;
    // Only an `integer` element becomes a whole number; a `real` of 3 stays a double, which
    // `asInt` does not accept. An `integer` that does not parse as 64 bits is tried as a double.
    if (const auto whole = parseNumber<int64_t>(text); whole && type == "integer") return Value(*whole);
    return toValue(parseNumber<double>(text));
}

// Writing

bool fitsInXml(const std::string& text) {
    const std::u32string codePoints = decodeUtf8(text);
    const auto allowed = [](char32_t c) {
        return c == '\t' || c == '\n' || c == '\r' || (c >= ' ' && c != 0xFFFE && c != 0xFFFF);
    };
    // The round trip catches text that decoding would alter. Such text is written as base 64
    // instead, which keeps its bytes.
    return std::ranges::all_of(codePoints, allowed) && encodeUtf8(codePoints) == text;
}

/// Appends each value that it is called with as an element.
struct Writer {
    // Held by reference, so the writers of all levels append to one text.
    std::string& xml;
    size_t depth = 0;

    void line(std::string_view text) const { xml.append(depth, '\t').append(text) += '\n'; }

    void element(const std::string& name, std::string_view text) const {
        std::string escaped;
        for (const char c : text) {
            switch (c) {
                case '&': escaped += "&amp;"; break;
                case '<': escaped += "&lt;"; break;
                case '>': escaped += "&gt;"; break;
                // An XML reader turns a bare carriage return into a line feed, so it is written as
                // a character reference.
                case '\r': escaped += "&#13;"; break;
                default: escaped += c;
            }
        }
        line("<" + name + ">" + escaped + "</" + name + ">");
    }

    // The format has no element for an empty value, so it is written as an empty text and is read
    // back as one.
    void operator()(std::monostate) const { element("string", ""); }
    void operator()(bool value) const { line(value ? "<true/>" : "<false/>"); }
    void operator()(int64_t value) const { element("integer", std::to_string(value)); }

    void operator()(double value) const {
        char digits[32];
        // Without a precision, `to_chars` gives the shortest digits that read back as the same
        // double; 32 characters are enough for any of them.
        element("real", {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
    }

    void operator()(const std::string& text) const {
        if (fitsInXml(text)) return element("string", text);
        // Reading decodes `data` into a plain string, so `asString` returns the same bytes
        // whichever element was used.
        element("data", convertBase64(mbedtls_base64_encode, text).value_or(""));
    }

    void operator()(const ValueArray& values) const {
        line("<array>");
        // The visitor calls the overload for the type held, and a nested container does the same
        // one level deeper.
        for (const Value& value : values) std::visit(Writer{xml, depth + 1}, value.getContent());
        line("</array>");
    }

    void operator()(const ValueMap& values) const {
        line("<dict>");
        const Writer inner{xml, depth + 1};
        for (const auto& [key, value] : values) {
            inner.element("key", key);
            std::visit(inner, value.getContent());
        }
        line("</dict>");
    }
};

}  // namespace

std::optional<bool> Value::asBool() const {
    return copyIfHeld<bool>(content);
}

std::optional<int> Value::asInt() const {
    const auto whole = copyIfHeld<int64_t>(content);
    // A number outside the range of int gives nothing instead of wrapping: 3000000000 is refused.
    return whole && std::in_range<int>(*whole) ? std::optional<int>(*whole) : std::nullopt;
}

std::optional<double> Value::asDouble() const {
    // Whole numbers count as doubles too, so a file may write 2 where 2.5 would also fit.
    if (const auto whole = copyIfHeld<int64_t>(content)) return static_cast<double>(*whole);
    return copyIfHeld<double>(content);
}

std::optional<std::string> Value::asString() const {
    return copyIfHeld<std::string>(content);
}

// Accepts a plain number or a text such as "{1,2}". With a limit of 100, "{1,200}" gives an empty
// list, as one number out of bounds discards them all.
std::vector<float> Value::asNumbers(float limit) const {
    // Not-a-number compares false and so is refused as well.
    const auto fits = [limit](double number) { return std::abs(number) <= limit; };
    if (const auto number = asDouble(); number && fits(*number)) return {static_cast<float>(*number)};
    std::vector<float> numbers = parseBracedNumbers(asString().value_or(""));
    if (!std::ranges::all_of(numbers, fits)) numbers.clear();
    return numbers;
}

const ValueArray& Value::asArray() const {
    return heldOrEmpty<ValueArray>(content);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(content);
}

const Value& Value::operator[](std::string_view key) const {
    // A missing key, or a value that is no dictionary, leads here. Looking up a further key in
    // this empty value leads here again, so root["a"]["b"] needs no check in between.
    static const Value kNone;
    const auto entry = asMap().find(key);
    return entry != asMap().end() ? entry->second : kNone;
}

std::optional<Value> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // By default pugixml drops text made only of blanks. The extra flag keeps it where it is an
    // element's only child, so a string of one space survives.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    // Without a `plist` element the node is null, its name matches no type, and the result is
    // nothing.
    return readValue(elementFrom(document.child("plist").first_child()), 0);
}

Value loadPropertyList(const std::string& file) {
    const std::optional<std::string> xml = files().read(file);
    // `read` has already reported the file, so only a parsing failure is reported below. Both
    // cases return an empty value, in which every lookup finds nothing.
    if (!xml) return {};
    std::optional<Value> root = parsePropertyList(*xml);
    if (root) return std::move(*root);
    files().reportBadFile(file, "it is not a property list");
    return {};
}

std::string writePropertyList(const Value& root) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    // Starts at depth 0, so the root element is not indented inside `plist`.
    std::visit(Writer{xml}, root.getContent());
    return xml + "</plist>\n";
}

}  // namespace engine
