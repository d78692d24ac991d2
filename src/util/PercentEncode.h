#pragma once

#include <string>
#include <string_view>

/// `text` made safe as one value of a form post or one segment of an address. ASCII letters, digits
/// and the marks `-._~` stay; every other byte, the space included, becomes `%` and two hex digits.
std::string PercentEncode(std::string_view text);
