#pragma once

namespace assets::backgrounds {

/// Red, green and blue from 0 to 1. Written as 0xRRGGBB wherever a colour is wanted.
struct Color {
    constexpr Color(int rgb = 0)
        : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0) {}
    constexpr Color(double r, double g, double b) : r(r), g(g), b(b) {}

    double r, g, b;
};

constexpr Color kInk = 0x241a33;
constexpr Color kWhite = 0xffffff;
constexpr Color kLamplight = 0xffdf8e;

constexpr double Mix(double from, double to, double part) {
    return from + (to - from) * part;
}

constexpr Color Mix(Color from, Color to, double part) {
    return {Mix(from.r, to.r, part), Mix(from.g, to.g, part), Mix(from.b, to.b, part)};
}

/// Highlights lean to warm and shadows to violet, which keeps shaded colours lively.
constexpr Color Lighter(Color color, double part) {
    return Mix(color, 0xfffbe0, part);
}

constexpr Color Darker(Color color, double part) {
    return Mix(color, 0x2a1f55, part);
}

}  // namespace assets::backgrounds
