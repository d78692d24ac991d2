/*
 * Reads a text file line by line, splits `name=value` lines, and converts between names and the
 * index at their end. The pieces chain: a line is read, split, and its name gives the index. The
 * reverse helpers build such names, with or without leading zeros.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/GameManagerBase.h"

namespace {

/// No UTF-8 text holds this byte, and it counts as the end of the file.
constexpr int kEndMarker = 0xFF;
constexpr size_t kMaxNameLength = 63;
constexpr size_t kMaxPaddedIndexLength = 7;

bool EndsFile(int byte) {
    return byte == EOF || byte == kEndMarker;
}

bool EndsLine(int byte) {
    return byte == '\0' || byte == '\n' || byte == '\r' || EndsFile(byte);
}

int NumberAtEnd(const std::string& text, size_t digits) {
    // The clamp keeps the pointer inside short text. `atoi` gives 0 if the tail starts with a
    // letter: two digits of "level7" are "l7", so 0.
    return std::atoi(text.c_str() + text.size() - std::min(digits, text.size()));
}

std::string NumberedName(const char* name, const std::string& number) {
    return (name + number).substr(0, kMaxNameLength);
}

std::string PaddedIndex(int index, int digits) {
    std::string text = std::to_string(index);
    for (int place = 1, limit = 10; place < digits; ++place, limit *= 10) {
        // With 3 digits, 7 is below 10 and 100 and becomes "007"; 42 is below 100 alone and
        // becomes "042".
        if (index < limit) text.insert(text.begin(), '0');
    }
    return text.substr(0, kMaxPaddedIndexLength);
}

}  // namespace

bool GameManagerBase::LoadStringLine(FILE* file, std::string& line) {
    int byte = file ? std::fgetc(file) : EOF;
    // Comes before the clearing, so `line` keeps its content at the end of the file.
    if (EndsFile(byte)) return false;
    line.clear();
    // The end byte is consumed but not stored.
    for (; !EndsLine(byte); byte = std::fgetc(file)) line += static_cast<char>(byte);
    return true;
}

void GameManagerBase::ExtractVarAndVal(std::string line, std::string& name, std::string& value) {
    const size_t equals = line.find('=');
    // Without a '=' both outputs keep their old values.
    if (equals == line.npos) return;
    name = line.substr(0, equals);
    // Later '=' signs stay in the value: "a=b=c" gives "a" and "b=c".
    value = line.substr(equals + 1);
}

int GameManagerBase::ExtractVarIndex(const std::string& text, int& index) {
    return index = NumberAtEnd(text, 1);
}

int GameManagerBase::ExtractVarIndex2Digit(const std::string& text, int& index) {
    return index = NumberAtEnd(text, 2);
}

int GameManagerBase::ExtractVarIndex3Digit(const std::string& text, int& index) {
    return index = NumberAtEnd(text, 3);
}

std::string GameManagerBase::MakeVarAppendIndex(const char* name, int index) {
    return NumberedName(name, std::to_string(index));
}

std::string GameManagerBase::MakeVarAppendIndex2Digit(const char* name, int index) {
    return NumberedName(name, PaddedIndex(index, 2));
}

std::string GameManagerBase::MakeVarAppendIndex3Digit(const char* name, int index) {
    return NumberedName(name, PaddedIndex(index, 3));
}
