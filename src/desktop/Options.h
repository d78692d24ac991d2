#pragma once

#include <span>
#include <string>

#include "engine/core/Geometry.h"

/// What the command line asks for.
struct Options {
    /// `arguments` comes without the program's name.
    static Options Parse(std::span<const char* const> arguments);
    static const char* const kHelp;

    /// The shape in which the whole playfield fits under the HUD.
    engine::Size frameSize{1152, 768};
    bool showHelp = false;
    std::string error;  ///< One line, when the arguments make no sense.
};

/// The player's save, below `$XDG_DATA_HOME` or else `~/.local/share`.
std::string GetStoreFile();
/// The folder `assets` beside the program.
std::string GetAssetFolder();
