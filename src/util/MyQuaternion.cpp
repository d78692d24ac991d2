/*
 * Represents rotations as quaternions of a scalar part w and a vector part, and converts them to
 * and from matrices, axes and angles in radians. Matrices are the hub for axes and yaw, pitch and
 * roll, while the single-axis setters go through FromAngleAxis. In a product the right factor acts
 * first. Interpolation builds on Slerp, with Log and Exp supplying the control points for Squad.
 * Most operations expect unit length and do not restore it, so call Normalize when rounding has
 * built up.
 */
#include "util/MyQuaternion.h"

#include "util/Angles.h"

namespace {

constexpr float kWrapPeriod = 360;
/// Two directions whose sum is shorter than this are opposite.
constexpr float kOppositeTolerance = 1e-4f;

float WrapAngle(float angle) {
    if (angle < 0) angle += kWrapPeriod;
    return angle < kWrapPeriod ? angle : 0;  // The sum can round up to the period.
}

Vector3 AnyPerpendicular(const Vector3& direction) {
    // Chooses whichever of the x and y axes lies farther from the direction, since the cross
    // product with a parallel axis vanishes. For (0, 1, 0) that is the x axis, and the result is
    // (0, 0, -1).
    const Vector3 elsewhere =
        std::abs(direction.x) < std::abs(direction.y) ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return direction.Cross(elsewhere).Direction();
}

}  // namespace

// Conversions

void MyQuaternion::FromRotationMatrix(const Matrix33& rotation) {
    const auto& m = rotation.m;
    // For a rotation matrix this is the vector part times 4w.
    const Vector3 skew{m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0) {
        // The trace plus 1 is 4w squared, so the root is 2w and more than 1 here, which makes it a
        // good divisor. The identity has trace 3, root 2 and w = 1.
        const float root = std::sqrt(trace + 1);
        *this = {root / 2, skew * (0.5f / root)};
        return;
    }
    // Near a half turn w is too small to divide by, so the largest of x, y and z takes its place.
    const int i = rotation.GetLargestDiagonalIndex(), j = (i + 1) % 3, k = (i + 2) % 3;
    // Twice the largest vector component. With the trace at most 0, w is at most a half in size,
    // so that component is at least a half and the root at least 1. A half turn about x has the
    // diagonal 1, -1, -1, giving root 2, x = 1 and w = 0.
    const float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1);
    const float scale = 0.5f / root;
    Vector3 v;
    v[i] = root / 2;
    v[j] = scale * (m[j][i] + m[i][j]);
    v[k] = scale * (m[k][i] + m[i][k]);
    *this = {scale * skew[i], v};
}

void MyQuaternion::FromRotationMatrix(const Matrix44& transform) {
    Matrix33 rotation;
    // Only the upper-left part is read; it must be a pure rotation, without scale.
    for (int row = 0; row < 3; ++row) std::copy_n(transform.m[row], 3, rotation[row]);
    FromRotationMatrix(rotation);
}

void MyQuaternion::ToRotationMatrix(Matrix33& rotation) const {
    // The three arguments are the columns, which are the images of the x, y and z axes. The
    // formula holds for unit length only.
    rotation.FromAxes({1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                      {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                      {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)});
}

void MyQuaternion::ToRotationMatrix(Matrix44& transform) const {
    Matrix33 rotation;
    ToRotationMatrix(rotation);
    // Overwrites the whole transform, so a translation it held before is lost.
    transform = Matrix44::IDENTITY;
    for (int row = 0; row < 3; ++row) std::copy_n(rotation[row], 3, transform.m[row]);
}

// Half the angle is stored because the quaternion acts on a vector from both sides. A quarter turn
// about z gives w and z of about 0.707. The axis is not normalised here.
void MyQuaternion::FromAngleAxis(float angle, const Vector3& unitAxis) {
    *this = {std::cos(angle / 2), unitAxis * std::sin(angle / 2)};
}

void MyQuaternion::SetRotateAxisAngle(const Vector3& unitAxis, float angle) {
    FromAngleAxis(angle, unitAxis);
}

void MyQuaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const float length = VectorPart().Length();
    // The angle runs from 0 to a full turn: w = -0.5 gives 240 degrees, not -120. Without a vector
    // part there is no rotation and the axis is arbitrary, so x is used.
    angle = length > 0 ? 2 * ClampedAcos(w) : 0;
    axis = length > 0 ? VectorPart() / length : Vector3{1, 0, 0};
}

void MyQuaternion::FromAxes(const Vector3 axes[3]) {
    FromAxes(axes[0], axes[1], axes[2]);
}

// The axes become the matrix columns. They must be perpendicular, of unit length and right-handed,
// or the matrix is no rotation.
void MyQuaternion::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    Matrix33 rotation;
    rotation.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(rotation);
}

void MyQuaternion::ToAxes(Vector3 axes[3]) const {
    ToAxes(axes[0], axes[1], axes[2]);
}

void MyQuaternion::ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const {
    Matrix33 rotation;
    ToRotationMatrix(rotation);
    xAxis = rotation.GetColumn(0);
    yAxis = rotation.GetColumn(1);
    zAxis = rotation.GetColumn(2);
}

void MyQuaternion::SetRotateX(float angle) {
    FromAngleAxis(angle, {1, 0, 0});
}

void MyQuaternion::SetRotateY(float angle) {
    FromAngleAxis(angle, {0, 1, 0});
}

void MyQuaternion::SetRotateZ(float angle) {
    FromAngleAxis(angle, {0, 0, 1});
}

// Roll acts first, then pitch, then yaw. ToYawPitchRoll reads the angles back in this same Y, X, Z
// order, so the two must change together.
void MyQuaternion::SetRotateXYZ(float pitch, float yaw, float roll) {
    MyQuaternion aboutX, aboutY, aboutZ;
    aboutX.SetRotateX(pitch);
    aboutY.SetRotateY(yaw);
    aboutZ.SetRotateZ(roll);
    *this = aboutY * aboutX * aboutZ;
}

bool MyQuaternion::ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool wrap, bool fromZero) const {
    Matrix33 rotation;
    ToRotationMatrix(rotation);
    const bool unique = rotation.ToEulerAnglesYXZ(yaw, pitch, roll);
    if (wrap && fromZero) {
        for (float* angle : {&yaw, &pitch, &roll}) *angle = WrapAngle(*angle);
    }
    return unique;
}

// Normalises both arguments in place, so the caller's vectors change.
MyQuaternion MyQuaternion::GetRotationTo(Vector3& from, Vector3& to) {
    from = from.Direction();
    to = to.Direction();
    if (from == to || from.Dot(to) >= 1) return IDENTITY;
    // Unlike 1 + from.Dot(to), the sum stays precise when the two are nearly opposite.
    const Vector3 sum = from + to;
    // The sum is twice the cosine of half the angle long, so half of it is w. From x to y the sum
    // is (1, 1, 0), which gives w and z of about 0.707, a quarter turn about z.
    const float length = sum.Length();
    // Opposite directions leave the axis open and the length near zero as a divisor, so this makes
    // a half turn about any perpendicular.
    if (length < kOppositeTolerance) return {0, AnyPerpendicular(from)};
    return {length / 2, from.Cross(sum) / length};
}

// Arithmetic

MyQuaternion MyQuaternion::operator+(const MyQuaternion& other) const {
    return {w + other.w, VectorPart() + other.VectorPart()};
}

MyQuaternion MyQuaternion::operator-(const MyQuaternion& other) const {
    return *this + -other;
}

MyQuaternion MyQuaternion::operator-() const {
    return {-w, -VectorPart()};
}

// Not commutative: p * q applied to a vector turns it by q first and then by p.
MyQuaternion MyQuaternion::operator*(const MyQuaternion& other) const {
    const Vector3 u = VectorPart(), v = other.VectorPart();
    return {w * other.w - u.Dot(v), v * w + u * other.w + u.Cross(v)};
}

MyQuaternion& MyQuaternion::operator*=(const MyQuaternion& other) {
    return *this = *this * other;
}

MyQuaternion MyQuaternion::operator*(float factor) const {
    return {w * factor, VectorPart() * factor};
}

MyQuaternion operator*(float factor, const MyQuaternion& q) {
    return q * factor;
}

Vector3 MyQuaternion::operator*(const Vector3& v) const {
    // Equals the product of quaternion, vector and inverse for unit length, with just two cross
    // products.
    const Vector3 across = VectorPart().Cross(v);
    return v + across * (2 * w) + VectorPart().Cross(across) * 2;
}

MyQuaternion& MyQuaternion::Scale(float factor) {
    return *this = *this * factor;
}

float MyQuaternion::Dot(const MyQuaternion& other) const {
    return w * other.w + x * other.x + y * other.y + z * other.z;
}

// The squared length, not the length itself; Inverse divides by it directly.
float MyQuaternion::Norm() const {
    return Dot(*this);
}

float MyQuaternion::Magnitude() const {
    return Norm() > 0 ? std::sqrt(Norm()) : 0;
}

MyQuaternion& MyQuaternion::Normalize() {
    const float magnitude = Magnitude();
    // A zero quaternion has no direction to keep and becomes the identity.
    return *this = magnitude > 0 ? MyQuaternion(w / magnitude, VectorPart() / magnitude) : IDENTITY;
}

MyQuaternion MyQuaternion::Inverse() const {
    const float norm = Norm();
    // For (2, 0, 0, 0) the norm is 4 and the inverse (0.5, 0, 0, 0).
    return norm > 0 ? MyQuaternion(w / norm, -VectorPart() / norm) : ZERO;
}

MyQuaternion MyQuaternion::UnitInverse() const {
    // Saves the division by the norm, so it is the inverse only at unit length.
    return {w, -VectorPart()};
}

// Near a half turn the sine is small as well, but there the vector part must be scaled all the same, so
// these two look at the angle itself.

MyQuaternion MyQuaternion::Exp() const {
    // Ignores w and takes the vector part as the axis times half the rotation angle, which is the
    // form Log returns. Below the epsilon the sine is practically the angle, so no division is
    // needed.
    const float angle = VectorPart().Length();
    return {std::cos(angle), angle < ms_fEpsilon ? VectorPart() : VectorPart() * (std::sin(angle) / angle)};
}

MyQuaternion MyQuaternion::Log() const {
    // For a unit quaternion the length of the vector part is the sine of the angle. Taken from both parts,
    // the angle stays exact close to (-1, 0, 0, 0), where w alone has rounded to -1.
    const float sine = VectorPart().Length(), angle = std::atan2(sine, w);
    // The test for a zero sine covers exactly (-1, 0, 0, 0), where the angle is half a turn but no
    // axis is left to scale.
    return {0, angle < ms_fEpsilon || sine == 0 ? VectorPart() : VectorPart() * (angle / sine)};
}

// Interpolation

MyQuaternion MyQuaternion::Slerp(float t, const MyQuaternion& p, const MyQuaternion& q) {
    // Neither end is negated, so if their dot product is negative the rotation goes the long way
    // round.
    return SlerpExtraSpins(t, p, q, 0);
}

MyQuaternion MyQuaternion::SlerpExtraSpins(float t, const MyQuaternion& p, const MyQuaternion& q, int spins) {
    const float arc = ClampedAcos(p.Dot(q)), sine = std::sin(arc);
    if (sine < ms_fEpsilon) return p;  // q is p or -p, so no plane is given to turn in.
    // Half a turn along the arc between quaternions is a full turn of the rotation. With one spin,
    // t = 1 ends at -q, which is the same rotation as q.
    const float extra = static_cast<float>(spins) * kHalfTurn * t;
    return p * (std::sin((1 - t) * arc - extra) / sine) + q * (std::sin(t * arc + extra) / sine);
}

void MyQuaternion::Intermediate(const MyQuaternion& q0, const MyQuaternion& q1, const MyQuaternion& q2,
                                MyQuaternion& a, MyQuaternion& b) {
    // The steps from q0 to q1 and from q1 to q2, as seen from their starting points. If they are
    // equal, the bend is zero and both a and b are q1.
    const MyQuaternion arriving = q0.UnitInverse() * q1, leaving = q1.UnitInverse() * q2;
    const MyQuaternion bend = 0.25f * (arriving.Log() - leaving.Log());
    a = q1 * bend.Exp();
    b = q1 * (-bend).Exp();
}

MyQuaternion MyQuaternion::Squad(float t, const MyQuaternion& p, const MyQuaternion& a, const MyQuaternion& b,
                                 const MyQuaternion& q) {
    // The outer weight is 0 at both ends, so the curve starts at p and ends at q; a and b only
    // pull on it in between, with at most weight 0.5 at t = 0.5.
    return Slerp(2 * t * (1 - t), Slerp(t, p, q), Slerp(t, a, b));
}
