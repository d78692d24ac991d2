#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// The items between the separators, untrimmed and with the empty ones. An empty text has none.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (size_t start = 0; start <= text.size() && !text.empty();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}
