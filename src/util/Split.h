#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

/// The items between the separators, untrimmed and with the empty ones. An empty text has none.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (const auto item : std::views::split(text, separator)) items.emplace_back(item.begin(), item.end());
    return items;
}
