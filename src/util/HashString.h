#pragma once

#include <string>

/// The SHA-1 of `data` followed by `salt`, cut to 4095 characters, as 40 lower-case hex digits.
/// The result lies in one shared buffer: copy it before the next call.
const char* HashString(const std::string& data, const std::string& salt);
