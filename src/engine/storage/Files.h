#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// The first `limit` bytes of the file at exactly this path. Nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path, size_t limit = std::string::npos);

/// Finds and reads asset files by name.
class Files {
public:
    explicit Files(std::string assetFolder);

    /// Searches this folder, absolute or below the asset folder, after all earlier ones.
    void addSearchPath(const std::string& folder);

    /// The path of the first file of this name, or an empty text. An absolute name is its own path.
    std::string getFullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !getFullPath(name).empty(); }
    /// The file's first `limit` bytes. A file that cannot be read is reported.
    std::optional<std::string> read(const std::string& name, size_t limit = std::string::npos);

    /// Logs one line that names the file, the first time that it gives trouble.
    void reportBadFile(const std::string& name, const char* problem);

private:
    std::vector<std::string> searchPaths;  ///< The asset folder comes first.
    std::set<std::string> reported;
};

Files& files();

/// The name of `file` in the folder of `neighbour`: where a sheet or a font keeps its picture.
std::string fileBeside(const std::string& neighbour, const std::string& file);

}  // namespace engine
