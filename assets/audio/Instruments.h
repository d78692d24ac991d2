#pragma once

#include <string_view>

#include "assets/audio/Signal.h"

namespace assets::audio {

/// Plays one note that is held for `seconds`. What rings on afterwards makes the signal longer.
using Instrument = Signal (*)(double hertz, double seconds);

/// The instrument that scores call by this name, or null.
Instrument FindInstrument(std::string_view name);

}  // namespace assets::audio
