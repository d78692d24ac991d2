#pragma once

/// A 4 x 4 transform, row by row. Its upper-left 3 x 3 part carries the rotation.
struct Matrix44 {
    static const Matrix44 ZERO;
    static const Matrix44 IDENTITY;

    float m[4][4] = {};
};

inline constexpr Matrix44 Matrix44::ZERO{};
inline constexpr Matrix44 Matrix44::IDENTITY{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
