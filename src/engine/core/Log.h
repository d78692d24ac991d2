#pragma once

namespace engine {

/// Writes one line on standard error, for something that went wrong.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Writes one line on standard output, for following what the program does.
void logDebug(const char* tag, const char* message);

}  // namespace engine
