/*
 * Makes a uniquely named folder on construction and deletes the whole tree on destruction.
 */
#include "harness/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace harness {

TempFolder::TempFolder() {
    std::error_code ignored;
    path = std::filesystem::temp_directory_path(ignored) / "kestrova-XXXXXX";
    // Replaces the six X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) {
        std::perror("Cannot make a temporary folder");
        std::exit(1);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

}  // namespace harness
