#pragma once

#include "assets/audio/Signal.h"

// The sound effects, at no particular level.
namespace assets::audio {

Signal ButtonTap();        ///< Two quick knocks on bamboo, going up.
Signal Disabled();         ///< A low "uh-uh".
Signal KunaiThrow();       ///< A short, soft swish.
Signal KunaiClink();       ///< Steel on stone.
Signal ShurikenWhirl();    ///< A blade that spins away.
Signal BallPop();          ///< A round, wet pop.
Signal PentagonShatter();  ///< A harder pop, and glassy splinters.
Signal BlockCrumble();     ///< A thud, and falling rubble.
Signal Pickup();           ///< A bright run upwards.
Signal NinjaHit();         ///< A bonk on the head, and a dizzy fall.
Signal SoberUp();          ///< A wobble that straightens out and ends in a ping.

}  // namespace assets::audio
