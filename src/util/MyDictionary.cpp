/*
 * Edits a property list directly as a pugixml tree, where a key element is followed by its value
 * element as next sibling. Lookups and changes apply to the dictionary at the end of dictStack:
 * getters convert the element that findValue picks, and setters go through replaceValue, which
 * removes the old pair before adding the new one. Loading rebuilds the tree, so it resets the
 * stack first. An empty node stands for a missing dictionary, key or value; pugixml answers calls
 * on it with no-ops or empty results, so few callers test for it.
 */
#include "util/MyDictionary.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct FoundKey {
    pugi::xml_node node;  ///< Empty when no key was found.
    // Stays 0 when nothing matched, so only the node tells a miss from a match on the first key.
    int index = 0;
};

/// The first key of `dict` whose text `matches`, which is asked about each key in turn.
FoundKey FindKey(pugi::xml_node dict, auto matches) {
    int index = 0;
    for (const pugi::xml_node key : dict.children("key")) {
        if (matches(key.child_value())) return {key, index};
        ++index;
    }
    return {};
}

// The returned predicate holds a view, not a copy, so the wanted text must outlive it. The
// comparison is by content, not by pointer.
auto IsNamed(std::string_view wanted) {
    return [wanted](const char* key) { return key == wanted; };
}

// The value goes first because it can only be reached through the key while that is still in the
// tree. An empty key makes both removals no-ops. Callers pass children of the current dictionary,
// so no node on dictStack is destroyed.
void RemovePair(pugi::xml_node key) {
    pugi::xml_node dict = key.parent();
    dict.remove_child(key.next_sibling());
    dict.remove_child(key);
}

// Empty text leaves the element untouched rather than clearing it, so pass a newly made element.
void SetText(pugi::xml_node element, const std::string& text) {
    // An element without a text node is written in short form.
    if (!text.empty()) element.text().set(text.c_str());
}

/// Reading keeps white space that is all the text of an element, as a string may hold it. In the elements
/// that hold others it is only layout, and would count as a value, so it goes. Walks without recursion,
/// however deep the document.
void DropLayout(pugi::xml_document& document) {
    struct : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            constexpr std::string_view kHolders[] = {"plist", "dict", "array"};
            // A list written as an array element with one space inside would otherwise be read as
            // a list of one empty string, and such a dict would count one key.
            if (node.type() == pugi::node_pcdata && std::ranges::count(kHolders, node.parent().name()) > 0 &&
                std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos) {
                // Only collected here: removing the node now would pull it from under the
                // traversal, which continues from it. Text nodes have no children, so removing one
                // later leaves the other handles valid.
                layout.push_back(node);
            }
            return true;
        }
        std::vector<pugi::xml_node> layout;
    } finder;
    document.traverse(finder);
    for (pugi::xml_node text : finder.layout) text.parent().remove_child(text);
}

/// Empty as soon as one text is malformed.
template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& texts, bool parse(const std::string&, T&)) {
    std::vector<T> values;
    for (const std::string& text : texts) {
        // The new element is filled in place. Of three texts with a malformed second one, the
        // result is an empty list, not a list of one, so an index never refers to a shifted entry.
        if (!parse(text, values.emplace_back())) return {};
    }
    return values;
}

}  // namespace

// The document

MyDictionary::MyDictionary() {
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    dictStack = {plist.append_child("dict")};
}

bool MyDictionary::loadRootSubDictFromFile(const char* file) {
    // Parsing destroys the old tree and with it the nodes that the stack refers to. One empty node
    // replaces them, which keeps the stack non-empty if the load fails.
    dictStack = {pugi::xml_node()};
    // Without content the text is empty, which has no root element, so the parser reports a
    // failure below.
    const std::string xml = engine::readFile(engine::files().getFullPath(file)).value_or("");
    // The default flags skip comments, which could otherwise stand between a key and its value and
    // break the pairing by next sibling.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        engine::log("%s", parsed.description());
        return false;
    }
    DropLayout(document);
    // A missing plist or dict yields an empty node here, which counts as a failed load although
    // the XML was well formed.
    dictStack = {document.child("plist").child("dict")};
    if (!current()) engine::log("Cannot load %s: it has no root dictionary", file);
    return !current().empty();
}

bool MyDictionary::saveRootSubDictToFile(const char* path) const {
    // What a failed load has left must not replace a file.
    return current() && document.save_file(path, "\t", pugi::format_indent, pugi::encoding_auto);
}

bool MyDictionary::stepIntoSubDictWithKey(const char* key) {
    // Asking for a dict skips values of other kinds, so the stack only ever gains dictionaries.
    const pugi::xml_node dict = findValue(key, {"dict"});
    if (dict) dictStack.push_back(dict);
    return !dict.empty();
}

void MyDictionary::stepOutOfSubDict() {
    if (dictStack.size() > 1) dictStack.pop_back();
}

void MyDictionary::stepBackToRootSubDict() {
    dictStack.resize(1);
}

// Keys

int MyDictionary::getNumKeys() const {
    return static_cast<int>(getAllKeys().size());
}

// Builds the whole list for one key; to loop over the keys, call getAllKeys once instead.
std::string MyDictionary::getKey(unsigned index) const {
    const std::vector<std::string> keys = getAllKeys();
    return index < keys.size() ? keys[index] : "";
}

std::vector<std::string> MyDictionary::getAllKeys() const {
    std::vector<std::string> keys;
    // Steps over the value to the next key, so this relies on keys and values strictly
    // alternating. After the last pair the sibling is an empty node, which ends the loop.
    for (auto key = current().first_child(); key; key = key.next_sibling().next_sibling()) {
        keys.emplace_back(key.child_value());
    }
    return keys;
}

int MyDictionary::getIndexOfKey(const char* key) const {
    return FindKey(current(), IsNamed(key)).index;
}

int MyDictionary::getIndexOfKeyWithClosestAlphaNumericalMatch(const char* key) const {
    // The first key that the given one sorts before wins, so the answer is only a useful insertion
    // point if the keys are already in order.
    return FindKey(current(), [&](const char* other) { return alphaNumericallyLessThan(key, other); }).index;
}

void MyDictionary::removeKey(unsigned index) {
    // Counts down as FindKey asks about the keys in order: index 2 is seen as 2, 1 and 0, so the
    // third key matches. Beyond the end nothing matches, and RemovePair gets an empty node.
    RemovePair(FindKey(current(), [&](const char*) { return index-- == 0; }).node);
}

// If the key occurs more than once, only its first pair goes.
void MyDictionary::removeKey(const char* key) {
    RemovePair(FindKey(current(), IsNamed(key)).node);
}

void MyDictionary::removeAllKeys() {
    while (const pugi::xml_node key = current().child("key")) RemovePair(key);
}

// Getters

pugi::xml_node MyDictionary::findValue(const char* key, std::initializer_list<std::string_view> kinds) const {
    for (const pugi::xml_node candidate : current().children("key")) {
        const pugi::xml_node value = candidate.next_sibling();
        // A key whose value is of another kind does not end the search: if a string and then an
        // integer share a key, asking for an integer finds the second.
        if (IsNamed(key)(candidate.child_value()) && std::ranges::count(kinds, value.name()) > 0)
            return value;
    }
    return {};
}

int MyDictionary::getIntegerForKey(const char* key) const {
    const pugi::xml_node value = findValue(key, {"integer", "real"});
    // A real may have an exponent, which reading it as an integer would overlook.
    const double number = value.name() == std::string_view("real")
                              ? parseReal(value.child_value())
                              : static_cast<double>(std::strtol(value.child_value(), nullptr, 10));
    // Converting NaN or an out-of-range double to int is undefined, and clamping lets NaN through,
    // hence both guards. 3000000000 becomes 2147483647, and a real of -2.7 is cut to -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

bool MyDictionary::getBoolForKey(const char* key) const {
    // The element's name is the value, as there is no text inside. A missing key has an empty name
    // and so reads as false.
    const std::string_view kind = findValue(key, {"true", "1", "false", "0"}).name();
    return kind == "true" || kind == "1";
}

float MyDictionary::getFloatForKey(const char* key) const {
    return static_cast<float>(parseReal(findValue(key, {"integer", "real"}).child_value()));
}

std::string MyDictionary::getStringForKey(const char* key) const {
    return findValue(key, {"string"}).child_value();
}

Vec2 MyDictionary::getVec2ForKey(const char* key) const {
    Vec2 vector;
    // The result can be ignored, since a failed parse leaves the default vector. White space is
    // not stripped here; parseReal skips it before a number.
    parsePair(getStringForKey(key), vector);
    return vector;
}

Rect MyDictionary::getRectForKey(const char* key) const {
    Rect rect;
    rectFromString(getStringForKey(key), rect);
    return rect;
}

std::vector<std::string> MyDictionary::getStringArrayForKey(const char* key) const {
    std::vector<std::string> texts;
    // Takes the text of the array's children whatever their kind, so an integer element arrives as
    // its digits and a nested dictionary as an empty string.
    for (const pugi::xml_node item : findValue(key, {"array"})) texts.emplace_back(item.child_value());
    return texts;
}

std::vector<Vec2> MyDictionary::getVec2ArrayForKey(const char* key) const {
    return ParseEach(getStringArrayForKey(key), vec2FromString);
}

std::vector<Rect> MyDictionary::getRectArrayForKey(const char* key) const {
    return ParseEach(getStringArrayForKey(key), rectFromString);
}

// Setters

pugi::xml_node MyDictionary::replaceValue(const char* key, const char* kind, bool sorted) {
    // The old pair must go before the search below, or the new key could be placed relative to the
    // one it replaces.
    removeKey(key);
    pugi::xml_node dict = current();
    // Matches the first key that does not sort before the new one. Adding d to a, c, e in letter
    // order passes a and c and stops at e, so d lands between c and e.
    const auto comesNext = [&](const char* other) { return !alphaNumericallyLessThan(other, key); };
    const pugi::xml_node next = sorted ? FindKey(dict, comesNext).node : pugi::xml_node();
    const pugi::xml_node added = next ? dict.insert_child_before("key", next) : dict.append_child("key");
    SetText(added, key);
    // The value must directly follow its key, as findValue and RemovePair take the next sibling
    // for it.
    return dict.insert_child_after(kind, added);
}

void MyDictionary::setSubDictForKey(const char* key, bool sorted) {
    // The new element is already a complete, empty dictionary. Anything stored in an earlier one
    // under this key is lost.
    replaceValue(key, "dict", sorted);
}

void MyDictionary::setIntegerForKey(const char* key, int value, bool sorted) {
    SetText(replaceValue(key, "integer", sorted), std::to_string(value));
}

void MyDictionary::setBoolForKey(const char* key, bool value, bool sorted) {
    replaceValue(key, value ? "true" : "false", sorted);
}

void MyDictionary::setFloatForKey(const char* key, float value, bool sorted) {
    SetText(replaceValue(key, "real", sorted), toText(value));
}

void MyDictionary::setStringForKey(const char* key, const std::string& value, bool sorted) {
    SetText(replaceValue(key, "string", sorted), value);
}

void MyDictionary::setVec2ForKey(const char* key, Vec2 value, bool sorted) {
    setStringForKey(key, toText(value), sorted);
}

void MyDictionary::setRectForKey(const char* key, const Rect& value, bool sorted) {
    setStringForKey(key, toText(value), sorted);
}

void MyDictionary::setStringArrayForKey(const char* key, const std::vector<std::string>& values,
                                        bool sorted) {
    pugi::xml_node array = replaceValue(key, "array", sorted);
    // Empty strings still get an element, so the list has the same length when read back.
    for (const std::string& value : values) SetText(array.append_child("string"), value);
}

void MyDictionary::setVec2ArrayForKey(const char* key, const std::vector<Vec2>& values, bool sorted) {
    pugi::xml_node array = replaceValue(key, "array", sorted);
    // Stored as strings such as {1,2}, which getVec2ArrayForKey parses again.
    for (const Vec2 value : values) SetText(array.append_child("string"), toText(value));
}

void MyDictionary::setRectArrayForKey(const char* key, const std::vector<Rect>& values, bool sorted) {
    pugi::xml_node array = replaceValue(key, "array", sorted);
    for (const Rect& value : values) SetText(array.append_child("string"), toText(value));
}
