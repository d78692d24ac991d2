#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::vfprintf(stderr, pattern, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

void logDebug(const char* tag, const char* message) {
    std::printf("%s: %s\n", tag, message);
}

}  // namespace engine
