/*
 * Builds the result byte by byte, copying whatever the unreserved list holds and writing the rest
 * in hexadecimal.
 */
#include "util/PercentEncode.h"

namespace {

constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        // Unsigned, so that both halves index the table from 0 to 15: 0xE9 becomes %E9.
        const auto byte = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        }
    }
    return encoded;
}
