#pragma once

#include <gtest/gtest.h>

#include <random>

#include "util/Angles.h"
#include "util/MyQuaternion.h"

/// Seeded random input, for testing the mathematics by its properties.
class MathTest : public testing::Test {
protected:
    static constexpr int kRounds = 2000;

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }
    float AnyAngle() { return Between(-3, 3); }
    Vector3 AnyVector() { return {Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }
    Vector3 AnyDirection() { return AnyVector().Direction(); }

    MyQuaternion AnyRotation() { return Turn(AnyDirection(), Between(0, 2 * kHalfTurn)); }

    static MyQuaternion Turn(const Vector3& axis, float angle) {
        MyQuaternion turn;
        turn.SetRotateAxisAngle(axis, angle);
        return turn;
    }

    static Matrix33 MatrixOf(const MyQuaternion& rotation) {
        Matrix33 matrix;
        rotation.ToRotationMatrix(matrix);
        return matrix;
    }

    // How far two values are apart. It is not a number when any part of them is not.
    static float Gap(const Vector3& a, const Vector3& b) { return std::sqrt((a - b).Dot(a - b)); }
    static float Gap(const MyQuaternion& a, const MyQuaternion& b) { return std::sqrt((a - b).Norm()); }
    static float Gap(const Matrix33& a, const Matrix33& b) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) sum += Gap(a.GetColumn(i), b.GetColumn(i));
        return sum;
    }

private:
    std::mt19937 generator{1};
};
