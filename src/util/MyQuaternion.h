#pragma once

#include "util/Matrix33.h"
#include "util/Matrix44.h"
#include "util/Vector3.h"

/// A rotation by the angle t about the unit axis a is (cos t/2, sin t/2 * a). Angles are radians.
/// Whatever reads a quaternion as a rotation expects it to have length 1.
class MyQuaternion {
public:
    static const MyQuaternion ZERO;
    static const MyQuaternion IDENTITY;
    /// A sine below this is too small to divide by.
    static constexpr float ms_fEpsilon = 0.001f;

    /// The identity.
    constexpr MyQuaternion() = default;
    constexpr MyQuaternion(float w, float x, float y, float z) : w(w), x(x), y(y), z(z) {}

    // Conversions

    void FromRotationMatrix(const Matrix33& rotation);
    void FromRotationMatrix(const Matrix44& transform);
    void ToRotationMatrix(Matrix33& rotation) const;
    /// The rest of the transform becomes that of the identity.
    void ToRotationMatrix(Matrix44& transform) const;

    void FromAngleAxis(float angle, const Vector3& unitAxis);
    void SetRotateAxisAngle(const Vector3& unitAxis, float angle);
    /// The angle is from 0 to 2 pi. No rotation at all has the x axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    /// The axes are where the rotation takes x, y and z.
    void FromAxes(const Vector3 axes[3]);
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
    void ToAxes(Vector3 axes[3]) const;
    void ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const;

    void SetRotateX(float angle);
    void SetRotateY(float angle);
    void SetRotateZ(float angle);
    /// Rolls about z, then pitches about x, then yaws about y.
    void SetRotateXYZ(float pitch, float yaw, float roll);
    /// As `Matrix33::ToEulerAnglesYXZ`. With both flags set, 360 is added to a negative angle, although
    /// the angles stay radians.
    bool ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool wrap, bool fromZero) const;

    /// The shortest rotation from one direction to another. Both become their `Vector3::Direction`.
    static MyQuaternion GetRotationTo(Vector3& from, Vector3& to);

    // Arithmetic

    bool operator==(const MyQuaternion&) const = default;
    MyQuaternion operator+(const MyQuaternion& other) const;
    MyQuaternion operator-(const MyQuaternion& other) const;
    MyQuaternion operator-() const;
    /// The rotation `other` followed by this one.
    MyQuaternion operator*(const MyQuaternion& other) const;
    MyQuaternion& operator*=(const MyQuaternion& other);
    MyQuaternion operator*(float factor) const;
    /// The vector, rotated.
    Vector3 operator*(const Vector3& v) const;
    MyQuaternion& Scale(float factor);

    float Dot(const MyQuaternion& other) const;
    /// The square of `Magnitude`.
    float Norm() const;
    float Magnitude() const;
    /// `ZERO` becomes the identity.
    MyQuaternion& Normalize();
    /// That of `ZERO` is `ZERO`.
    MyQuaternion Inverse() const;
    MyQuaternion UnitInverse() const;
    /// Ignores `w`. The result has length 1.
    MyQuaternion Exp() const;
    /// Of a unit quaternion: its angle times its axis, so that `Exp` gives it back. Has `w` 0.
    MyQuaternion Log() const;

    // Interpolation from p (t = 0) to q (t = 1)

    /// Goes the long way round when p.Dot(q) is negative. Stays at p when both are the same rotation.
    static MyQuaternion Slerp(float t, const MyQuaternion& p, const MyQuaternion& q);
    /// Makes `spins` more full turns on the way.
    static MyQuaternion SlerpExtraSpins(float t, const MyQuaternion& p, const MyQuaternion& q, int spins);
    /// The two `Squad` control points of the key q1, which lie on opposite sides of it.
    static void Intermediate(const MyQuaternion& q0, const MyQuaternion& q1, const MyQuaternion& q2,
                             MyQuaternion& a, MyQuaternion& b);
    /// A curve that bends towards the control points `a` and `b`.
    static MyQuaternion Squad(float t, const MyQuaternion& p, const MyQuaternion& a, const MyQuaternion& b,
                              const MyQuaternion& q);

    float w = 1;
    float x = 0;
    float y = 0;
    float z = 0;

private:
    constexpr MyQuaternion(float scalar, const Vector3& v) : MyQuaternion(scalar, v.x, v.y, v.z) {}

    Vector3 VectorPart() const { return {x, y, z}; }
};

inline constexpr MyQuaternion MyQuaternion::ZERO{0, 0, 0, 0};
inline constexpr MyQuaternion MyQuaternion::IDENTITY{1, 0, 0, 0};

MyQuaternion operator*(float factor, const MyQuaternion& q);
