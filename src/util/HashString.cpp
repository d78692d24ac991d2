/*
 * Joins both texts, hashes them once and formats the digest into a static buffer that the next
 * call overwrites.
 */
#include "util/HashString.h"

#include <mbedtls/md.h>

#include <cstdio>

const char* HashString(const std::string& data, const std::string& salt) {
    // Stored digests and the score server's signatures both depend on this cut.
    constexpr size_t kMaxInput = 4095;
    constexpr size_t kDigestBytes = 20;

    const std::string joined = (data + salt).substr(0, kMaxInput);
    unsigned char digest[kDigestBytes] = {};
    mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_SHA1),
               reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest);

    static char hex[2 * kDigestBytes + 1];
    // Three bytes are written each time, and the next pair overwrites the terminator. The last one
    // lands in hex[40].
    for (size_t i = 0; i < kDigestBytes; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}
