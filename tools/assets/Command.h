#pragma once

#include <map>
#include <string_view>

#include "tools/assets/Jobs.h"

namespace assets {

/// What makes each group of assets, by the group's name.
using Groups = std::map<std::string_view, bool (*)(const Folders&)>;

/// Makes the group that the command line names, and returns the program's exit code.
int RunCommand(int argc, char** argv, const Groups& groups);

}  // namespace assets
