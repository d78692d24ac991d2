/*
 * Resolves asset names against an ordered list of folders and reads whole files or their first
 * bytes. The first folder that holds a regular file of the name wins. Failures come back as empty
 * results, and `Files` logs them once for each name.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path, size_t limit) {
    std::error_code error;
    const size_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(std::min(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails when the file did not open or ends before the expected size, so a partial read is
    // never returned. An empty file gives an empty text, not nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

Files::Files(std::string assetFolder) : searchPaths{std::move(assetFolder)} {}

void Files::addSearchPath(const std::string& folder) {
    searchPaths.push_back(fs::path(searchPaths.front()) / folder);
}

std::string Files::getFullPath(const std::string& name) const {
    for (const std::string& folder : searchPaths) {
        // An absolute `name` replaces the folder when the paths are joined.
        const fs::path path = fs::path(folder) / name;
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(const std::string& name, size_t limit) {
    const std::string path = getFullPath(name);
    // When nothing was found the path is empty, and reading it fails in the same way.
    std::optional<std::string> bytes = readFile(path, limit);
    if (!bytes) reportBadFile(name, path.empty() ? "no such file" : "the file cannot be read");
    return bytes;
}

void Files::reportBadFile(const std::string& name, const char* problem) {
    // The set holds names only, so a second, different problem with the same file is not logged.
    if (reported.insert(name).second) log("Cannot load %s: %s", name.c_str(), problem);
}

std::string fileBeside(const std::string& neighbour, const std::string& file) {
    // Folders in `file` are dropped: "fx/fire.plist" and "art/spark.png" give "fx/spark.png".
    return fs::path(neighbour).parent_path() / fs::path(file).filename();
}

}  // namespace engine
