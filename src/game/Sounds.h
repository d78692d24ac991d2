#pragma once

#include "app/GameManagerBase.h"

/// Plays a sound effect once, by its name without extension.
inline void PlaySound(const char* name) {
    Hub().PlayAudio(name, false, 1, false);
}

inline void PlayButtonSound() {
    PlaySound("btn_tap");
}
