/*
 * Reads the command line into Options and works out where the save and the assets lie. Parse goes
 * through the arguments until one is wrong, and ParseSize hands back the message for it, where an
 * empty text means success. The caller has to look at the error before it uses the other fields,
 * because the frame size may already hold a rejected value.
 */
#include "desktop/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Text.h"

namespace {

constexpr int kLowestHeight = 240, kLargestWidth = 8192;
/// Screens that are sold as 21:9 are up to 43:18.
constexpr float kNarrowest = 4.0f / 3, kWidest = 2.4f;

std::string ParseSize(std::string_view text, engine::Size& size) {
    const size_t cross = text.find('x');
    const auto width = engine::parseNumber<int>(text.substr(0, cross));
    // Without a cross, npos + 1 would wrap to 0 and the width would be read again as the height,
    // so that "800" would pass for 800x800.
    const auto height = engine::parseNumber<int>(cross == text.npos ? "" : text.substr(cross + 1));
    if (!width || !height) return "--size needs a width and a height, such as 1366x768";
    // Two limits are enough, as the shape bounds the rest: 240 high means at least 320 wide, and
    // 8192 wide means at most 6144 high. This also keeps zero out of the division below.
    if (*height < kLowestHeight || *width > kLargestWidth) {
        return engine::format("the size must be at least %i high and at most %i wide", kLowestHeight,
                              kLargestWidth);
    }
    size = {static_cast<float>(*width), static_cast<float>(*height)};
    const float aspect = size.width / size.height;
    // 1366x768 gives about 1.78 and passes, while 1000x1000 gives 1 and is refused.
    return aspect >= kNarrowest && aspect <= kWidest ? "" : "the size must have a shape from 4:3 to 21:9";
}

}  // namespace

const char* const Options::kHelp = R"(Usage: kestrova [--size WxH]

  --size WxH  The size of the game's picture in pixels, in a shape from 4:3 to 21:9. The default is
              1152x768, in which the whole playfield fits under the top row. From 16:9 on, the top of
              the playfield lies above the window. The window can be resized either way.
  --help      Show this text.

Walk with Left and Right or A and D, throw with Space or Up, and pause with Escape or P.
)";

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help") {
            options.showHelp = true;
        } else if (argument == "--size") {
            // The increment also consumes the value, so the loop does not take it for an argument
            // of its own.
            options.error = ParseSize(++i < arguments.size() ? arguments[i] : "", options.frameSize);
        } else {
            options.error = "unknown argument " + argument;
        }
    }
    return options;
}

std::string GetStoreFile() {
    std::filesystem::path data;
    if (const char* chosen = std::getenv("XDG_DATA_HOME")) data = chosen;
    // An empty path is not absolute either, so an unset, empty or relative variable leads to the
    // home folder alike.
    if (!data.is_absolute()) {
        const char* home = std::getenv("HOME");
        // The user database is asked only when HOME is unset or empty; if that fails too, the path
        // becomes relative to the working folder.
        const passwd* user = home && *home ? nullptr : getpwuid(getuid());
        data = std::filesystem::path(user ? user->pw_dir : home ? home : ".") / ".local/share";
    }
    return data / "kestrova/userdata.plist";
}

std::string GetAssetFolder() {
    std::error_code ignored;  // The assets are then looked for below the working folder.
    // On Linux this link names the running program, so /opt/game/kestrova leads to
    // /opt/game/assets wherever it was started from.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}
