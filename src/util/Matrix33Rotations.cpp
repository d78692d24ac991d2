#include "util/Angles.h"
#include "util/Matrix33.h"

namespace {

enum Axis { X, Y, Z };

struct EulerOrder {
    Axis first, middle, last;
};

/// Below this cosine the sine of an angle rounds to 1.
constexpr float kRightAngleCosine = 2.4e-4f;

Matrix33 RotationAbout(Axis axis, float angle) {
    const int from = (axis + 1) % 3, to = (axis + 2) % 3;
    Matrix33 rotation = Matrix33::IDENTITY;
    rotation[from][from] = rotation[to][to] = std::cos(angle);
    rotation[to][from] = std::sin(angle);
    rotation[from][to] = -rotation[to][from];
    return rotation;
}

Matrix33 FromEulerAngles(EulerOrder order, float first, float middle, float last) {
    return RotationAbout(order.first, first) *
           (RotationAbout(order.middle, middle) * RotationAbout(order.last, last));
}

bool ToEulerAngles(const Matrix33& rotation, EulerOrder order, float& first, float& middle, float& last) {
    const auto& m = rotation.m;
    const auto [i, j, k] = order;
    // The orders that run against x, y, z are mirror images of the others.
    const float sign = j == (i + 1) % 3 ? 1 : -1;
    const float sine = sign * m[i][k];

    // Rounding can leave the sine of a right angle short of 1, with only noise in the entries below.
    if (std::abs(sine) < 1 && std::hypot(m[j][k], m[k][k]) >= kRightAngleCosine) {
        first = std::atan2(-sign * m[j][k], m[k][k]);
        middle = std::asin(sine);
        last = std::atan2(-sign * m[i][j], m[i][i]);
        return true;
    }
    // Without a last rotation, only the first one moves the middle axis.
    first = std::atan2(sign * m[k][j], m[j][j]);
    middle = std::copysign(kQuarterTurn, sine);
    last = 0;
    return false;
}

/// Works from the axis' largest component, which the largest diagonal entry gives most precisely.
Vector3 AxisOfHalfTurn(const Matrix33& m) {
    const int i = m.GetLargestDiagonalIndex(), j = (i + 1) % 3, k = (i + 2) % 3;
    Vector3 axis;
    axis[i] = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1) / 2;
    for (const int other : {j, k}) axis[other] = m[std::min(i, other)][std::max(i, other)] / (2 * axis[i]);
    return axis;
}

}  // namespace

void Matrix33::FromAxisAngle(const Vector3& unitAxis, float angle) {
    const auto [x, y, z] = unitAxis;
    const Matrix33 across(0, -z, y, z, 0, -x, -y, x, 0);
    Matrix33 along;
    TensorProduct(unitAxis, unitAxis, along);
    const float cosine = std::cos(angle);
    *this = cosine * IDENTITY + (1 - cosine) * along + std::sin(angle) * across;
}

void Matrix33::ToAxisAngle(Vector3& axis, float& angle) const {
    angle = ClampedAcos((m[0][0] + m[1][1] + m[2][2] - 1) / 2);
    // This is the axis times twice the sine, so it vanishes at a half turn even when rounding has left
    // the angle short of one.
    const Vector3 skew{m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
    if (angle >= kHalfTurn || (angle > kQuarterTurn && !skew.HasDirection())) {
        axis = AxisOfHalfTurn(*this);
    } else {
        axis = angle > 0 ? skew.Direction() : Vector3{1, 0, 0};
    }
}

void Matrix33::FromEulerAnglesXYZ(float x, float y, float z) {
    *this = FromEulerAngles({X, Y, Z}, x, y, z);
}

void Matrix33::FromEulerAnglesXZY(float x, float z, float y) {
    *this = FromEulerAngles({X, Z, Y}, x, z, y);
}

void Matrix33::FromEulerAnglesYXZ(float y, float x, float z) {
    *this = FromEulerAngles({Y, X, Z}, y, x, z);
}

void Matrix33::FromEulerAnglesYZX(float y, float z, float x) {
    *this = FromEulerAngles({Y, Z, X}, y, z, x);
}

void Matrix33::FromEulerAnglesZXY(float z, float x, float y) {
    *this = FromEulerAngles({Z, X, Y}, z, x, y);
}

void Matrix33::FromEulerAnglesZYX(float z, float y, float x) {
    *this = FromEulerAngles({Z, Y, X}, z, y, x);
}

bool Matrix33::ToEulerAnglesXYZ(float& x, float& y, float& z) const {
    return ToEulerAngles(*this, {X, Y, Z}, x, y, z);
}

bool Matrix33::ToEulerAnglesXZY(float& x, float& z, float& y) const {
    return ToEulerAngles(*this, {X, Z, Y}, x, z, y);
}

bool Matrix33::ToEulerAnglesYXZ(float& y, float& x, float& z) const {
    return ToEulerAngles(*this, {Y, X, Z}, y, x, z);
}

bool Matrix33::ToEulerAnglesYZX(float& y, float& z, float& x) const {
    return ToEulerAngles(*this, {Y, Z, X}, y, z, x);
}

bool Matrix33::ToEulerAnglesZXY(float& z, float& x, float& y) const {
    return ToEulerAngles(*this, {Z, X, Y}, z, x, y);
}

bool Matrix33::ToEulerAnglesZYX(float& z, float& y, float& x) const {
    return ToEulerAngles(*this, {Z, Y, X}, z, y, x);
}
