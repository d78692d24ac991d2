#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "util/KeyOrder.h"

/// An XML property-list file that is read, edited and written in place: the keys keep their order, and values
/// of kinds that it does not know are kept too. Keys and values are those of the current dictionary, which
/// starts as the root. No number depends on the locale, and no key may be null.
class MyDictionary {
public:
    /// An empty dictionary.
    MyDictionary();
    MyDictionary(const MyDictionary&) = delete;
    MyDictionary& operator=(const MyDictionary&) = delete;

    /// Finds the file on the search paths. A failure is logged; until a load succeeds there is then no
    /// dictionary, so getters give their defaults, setters do nothing and saving fails.
    bool loadRootSubDictFromFile(const char* file);
    /// Writes the whole document to exactly this path.
    bool saveRootSubDictToFile(const char* path) const;

    /// False, without moving, unless the key holds a dictionary.
    bool stepIntoSubDictWithKey(const char* key);
    /// Does nothing at the root.
    void stepOutOfSubDict();
    void stepBackToRootSubDict();

    // Keys

    int getNumKeys() const;
    /// Empty beyond the end.
    std::string getKey(unsigned index) const;
    std::vector<std::string> getAllKeys() const;
    /// 0 for a missing key too.
    int getIndexOfKey(const char* key) const;
    /// The first key that `key` sorts before; 0 when there is none.
    int getIndexOfKeyWithClosestAlphaNumericalMatch(const char* key) const;
    void removeKey(unsigned index);
    void removeKey(const char* key);
    void removeAllKeys();

    // A missing key, a value of another kind or a malformed text gives zero, false or empty.
    // Integers and reals stand in for each other.

    int getIntegerForKey(const char* key) const;
    bool getBoolForKey(const char* key) const;
    float getFloatForKey(const char* key) const;
    std::string getStringForKey(const char* key) const;
    engine::Vec2 getVec2ForKey(const char* key) const;
    engine::Rect getRectForKey(const char* key) const;
    std::vector<std::string> getStringArrayForKey(const char* key) const;
    std::vector<engine::Vec2> getVec2ArrayForKey(const char* key) const;
    std::vector<engine::Rect> getRectArrayForKey(const char* key) const;

    // A setter replaces the key. The new one goes last or, when `sorted`, to its place in the order of
    // `alphaNumericallyLessThan`. Floats keep six significant digits.

    /// An empty dictionary, which is not stepped into.
    void setSubDictForKey(const char* key, bool sorted = false);
    void setIntegerForKey(const char* key, int value, bool sorted = false);
    void setBoolForKey(const char* key, bool value, bool sorted = false);
    void setFloatForKey(const char* key, float value, bool sorted = false);
    /// A text of nothing but white space is empty once it has been saved and loaded.
    void setStringForKey(const char* key, const std::string& value, bool sorted = false);
    void setVec2ForKey(const char* key, engine::Vec2 value, bool sorted = false);
    void setRectForKey(const char* key, const engine::Rect& value, bool sorted = false);
    void setStringArrayForKey(const char* key, const std::vector<std::string>& values, bool sorted = false);
    void setVec2ArrayForKey(const char* key, const std::vector<engine::Vec2>& values, bool sorted = false);
    void setRectArrayForKey(const char* key, const std::vector<engine::Rect>& values, bool sorted = false);

    // Texts (MyDictionaryTexts.cpp)

    /// The text without any of its white space.
    static std::string cleanStringWhiteSpace(std::string text);
    /// Appends the pieces between the separators, empty ones too.
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
    /// Appends the pieces of the first "{a,b}". False unless there are two and neither is empty.
    static bool splitWithForm(std::string_view text, std::vector<std::string>& pieces);
    /// Reads "{x,y}". On failure the vector stays as it is.
    static bool vec2FromString(const std::string& text, engine::Vec2& vector);
    /// Reads "{{x,y},{width,height}}". On failure the rectangle stays as it is.
    static bool rectFromString(const std::string& text, engine::Rect& rect);

private:
    /// The number that the text starts with, or 0.
    static double parseReal(const char* text);
    static bool parsePair(std::string_view text, engine::Vec2& pair);
    static std::string toText(float number);
    static std::string toText(engine::Vec2 vector);
    static std::string toText(const engine::Rect& rect);

    pugi::xml_node current() const { return dictStack.back(); }
    /// The key's first value that is an element of one of these names, or an empty node.
    pugi::xml_node findValue(const char* key, std::initializer_list<std::string_view> kinds) const;
    /// Replaces the key and returns its new, empty value element.
    pugi::xml_node replaceValue(const char* key, const char* kind, bool sorted);

    pugi::xml_document document;
    std::vector<pugi::xml_node> dictStack;  ///< From the root to the current dictionary. Never empty.
};
