#pragma once

#include <string>
#include <string_view>

namespace harness {

/// A new empty folder, which is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string Path(const std::string& name) const { return path + "/" + name; }
    /// Writes a file into the folder and returns its full path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace harness
