#pragma once

#include "assets/backgrounds/Color.h"

namespace assets::backgrounds {

/// What hangs in the sky. No sun or moon is a full, sharp disc, since that would pass for a ball.
enum class Heaven { HighSun, LowSun, Overcast, Moon, Aurora, Space };

/// A time of day and its weather.
struct Light {
    Color zenith, sky, horizon;  ///< The sky from top to bottom.
    Color tint;                  ///< Multiplies the colour of all that does not shine by itself.
    Heaven heaven;

    /// Whether stars are out and lamps are lit.
    constexpr bool IsNight() const { return heaven >= Heaven::Moon; }
};

constexpr Light kNoon{0x3487dc, 0x6dbcf0, 0xcdf0fa, 0xffffff, Heaven::HighSun};
constexpr Light kMorning{0x5aa5e0, 0xa5d8ee, 0xfdf2cf, 0xfffaee, Heaven::HighSun};
constexpr Light kTropical{0x1c9ccc, 0x5fd0de, 0xdcfae6, 0xfafff8, Heaven::HighSun};
constexpr Light kSpring{0x7fc6dc, 0xc4ecdf, 0xffeef0, 0xfffcfa, Heaven::HighSun};
constexpr Light kCrisp{0x2a62c4, 0x62a2e8, 0xc4e2fb, 0xf0f6ff, Heaven::HighSun};
constexpr Light kHeat{0xe9a565, 0xf7d08c, 0xfff3cc, 0xfff2dc, Heaven::HighSun};
constexpr Light kPeach{0xa98ccc, 0xf3b4b4, 0xffe9c0, 0xfff0e6, Heaven::HighSun};
constexpr Light kCandy{0x8d62c4, 0xe592c8, 0xffdcc8, 0xffe8f4, Heaven::HighSun};
constexpr Light kLemon{0x5cbfb0, 0xc2e6a4, 0xfff2b0, 0xfffde6, Heaven::HighSun};
constexpr Light kSunrise{0x3f86d0, 0x93cbe6, 0xffe7b0, 0xfff4e4, Heaven::LowSun};
constexpr Light kDawn{0x464fa6, 0xb583c4, 0xffc0a4, 0xf2d8e4, Heaven::LowSun};
constexpr Light kGolden{0xd9887a, 0xf8bb80, 0xffedb0, 0xffe8c8, Heaven::LowSun};
constexpr Light kSunset{0x55357f, 0xd6657f, 0xffbb74, 0xf4c4b8, Heaven::LowSun};
constexpr Light kEmber{0x35193f, 0x8c3350, 0xf08a4c, 0xc898a4, Heaven::Moon};
constexpr Light kDusk{0x142c40, 0x38586c, 0xd8986c, 0xa0acb8, Heaven::Moon};
constexpr Light kMist{0x7fb5b4, 0xb9dcd0, 0xeff6dc, 0xf2fcf2, Heaven::Overcast};
constexpr Light kGrey{0x6c84a2, 0xa3b8c8, 0xe0e4dc, 0xe0e6ee, Heaven::Overcast};
constexpr Light kRain{0x2c3c60, 0x4d6688, 0x87a0b2, 0x9db0d0, Heaven::Overcast};
constexpr Light kStorm{0x232c4a, 0x426070, 0x9ab89c, 0xa8bcc4, Heaven::Overcast};
constexpr Light kTwilight{0x27307a, 0x5f58ae, 0xe39cb0, 0xb4a8dc, Heaven::Moon};
constexpr Light kCityGlow{0x4c64c0, 0x8494e4, 0xecc0e0, 0xb8bcf0, Heaven::Moon};
constexpr Light kNight{0x111a48, 0x243c80, 0x4f7cb4, 0x8496d4, Heaven::Moon};
constexpr Light kWitching{0x1f1240, 0x4c2a78, 0x9c62a8, 0xa088cc, Heaven::Moon};
constexpr Light kTealNight{0x0d2440, 0x185468, 0x54a89c, 0x84b4c4, Heaven::Moon};
constexpr Light kPolarNight{0x131c50, 0x27488c, 0x62a4c4, 0xa4bcec, Heaven::Aurora};
constexpr Light kSpace{0x0e0e2c, 0x1f2058, 0x46448c, 0xd4d4f4, Heaven::Space};

}  // namespace assets::backgrounds
