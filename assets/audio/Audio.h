#pragma once

#include "tools/assets/Jobs.h"

namespace assets::audio {

/// Writes every file of `sounds` and `music`. On failure it prints why and returns false.
bool MakeAudio(const Folders& folders);

}  // namespace assets::audio
