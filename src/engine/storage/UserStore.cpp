/*
 * Holds the stored values in one in-memory map and saves them as an XML property list. The
 * constructor loads the file, the typed getters and setters work on the map alone, and `flush`
 * writes only when the map's text differs from the one last read or saved. The new text goes into
 * a draft file that is then renamed over the real one. A file that cannot be used is first renamed
 * out of the way, and if that fails, `flush` refuses to write.
 */
#include "engine/storage/UserStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than asked, so what was taken is dropped and the
            // loop goes on: of 10 bytes with 4 taken, the next call gets 6. A call interrupted by
            // a signal is simply repeated.
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    // The descriptor is cleared before `close` reports its result, so the destructor cannot close
    // it twice. If `fsync` fails, the descriptor stays set and the destructor closes it.
    bool syncAndClose() { return ::fsync(descriptor) == 0 && ::close(std::exchange(descriptor, -1)) == 0; }

private:
    int descriptor = -1;
};

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // The process id keeps two running games from writing into one draft.
    const fs::path draftPath = path.string() + ".new-" + std::to_string(::getpid());
    OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes must reach the disk before the rename, or a power cut could leave the real name on
    // an incomplete file.
    if (!draft.isOpen() || !draft.write(bytes) || !draft.syncAndClose() ||
        std::rename(draftPath.c_str(), path.c_str()) != 0) {
        // Read before `unlink`, which may change errno.
        error = lastError();
        ::unlink(draftPath.c_str());
        return error;
    }
    // The new file is in place; this only hurries its name to the disk.
    OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.isOpen()) directory.syncAndClose();
    return {};
}

}  // namespace

UserStore::UserStore(std::string file) : path(std::move(file)) {
    std::error_code ignored;
    if (fs::status(path, ignored).type() != fs::file_type::not_found) {
        const std::optional<Value> root = parsePropertyList(readFile(path).value_or(""));
        if (root && root->isMap()) {
            values = root->asMap();
        } else {
            moveFileAside();
        }
    }
    // Made from the parsed values and not from the file's own text, so a file that is merely laid
    // out differently does not count as a change.
    savedXml = writePropertyList(Value(values));
}

void UserStore::moveFileAside() {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path + ".damaged-" + std::to_string(number);
    fs::rename(path, aside, error);
    mayReplace = !error;
    if (mayReplace) {
        log("Cannot read %s: it is kept as %s", path.c_str(), aside.c_str());
    } else {
        log("Cannot read %s or move it aside: %s", path.c_str(), error.message().c_str());
    }
}

const Value& UserStore::get(std::string_view key) const {
    // Static, so that the returned reference outlives the call.
    static const Value kNone;
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : kNone;
}

void UserStore::set(std::string_view key, const Value::Content& content) {
    values.insert_or_assign(std::string(key), Value(content));
}

bool UserStore::getBool(std::string_view key, bool fallback) const {
    return get(key).asBool().value_or(fallback);
}

int UserStore::getInt(std::string_view key, int fallback) const {
    return get(key).asInt().value_or(fallback);
}

float UserStore::getFloat(std::string_view key, float fallback) const {
    const double value = getDouble(key, fallback);
    // Converting a finite double beyond the float range is undefined, so a stored 1e300 gives the
    // fallback. Infinity and NaN pass through.
    const bool tooLarge = std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max();
    return tooLarge ? fallback : static_cast<float>(value);
}

double UserStore::getDouble(std::string_view key, double fallback) const {
    return get(key).asDouble().value_or(fallback);
}

std::string UserStore::getString(std::string_view key, const std::string& fallback) const {
    return get(key).asString().value_or(fallback);
}

bool UserStore::flush() {
    std::string xml = writePropertyList(Value(values));
    if (xml == savedXml) return true;
    const std::error_code error =
        mayReplace ? replaceFile(path, xml) : make_error_code(std::errc::file_exists);
    if (error) {
        // Repeated flushes of the same refused values stay quiet after the first line.
        if (xml != refusedXml) log("Cannot save %s: %s", path.c_str(), error.message().c_str());
        refusedXml = std::move(xml);
        return false;
    }
    refusedXml.clear();
    savedXml = std::move(xml);
    return true;
}

}  // namespace engine
