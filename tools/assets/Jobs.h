#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace assets {

/// Where the sources are read and the results written.
struct Folders {
    std::filesystem::path source;  ///< The project's `assets/`.
    std::filesystem::path output;  ///< Holds `graphics`, `levels`, `sounds` and `music`.
};

/// Independent work that writes files. On failure it prints why and returns false.
using Job = std::function<bool()>;

/// Runs the jobs on all cores. True when every one succeeded.
bool RunJobs(const std::vector<Job>& jobs);

/// Writes a whole file, or prints why it could not.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace assets
