/*
 * Checks quaternion rotations against their matrices and against turns whose result is known from
 * the angle alone. Random rotations go through other forms and back, and interpolation is compared
 * with turns about one axis, where it comes down to adding angles. Since a quaternion and its
 * negative are the same rotation, some tests compare rotations and others the exact signs.
 * Degenerate input has its own cases with fixed fallbacks.
 */
#include "MathTest.h"

namespace {

constexpr Vector3 kZ{0, 0, 1};
constexpr float kClose = 1e-5f;

class Quaternions : public MathTest {
protected:
    /// q and -q are the same rotation.
    static float RotationGap(const MyQuaternion& a, const MyQuaternion& b) {
        return Gap(a, a.Dot(b) < 0 ? -b : b);
    }
};

TEST_F(Quaternions, MultiplyAndRotateAsTheirMatricesDo) {
    // A quarter turn about z takes x to y, which settles the sense of rotation that comparing with
    // matrices would leave open.
    EXPECT_LT(Gap(Turn(kZ, kQuarterTurn) * Vector3(1, 0, 0), {0, 1, 0}), kClose);
    for (int round = 0; round < kRounds; ++round) {
        const MyQuaternion p = AnyRotation(), q = AnyRotation();
        const Vector3 v = AnyVector();
        MyQuaternion product = p;
        // In-place multiplication puts q on the right, so the product applies q first and p
        // second.
        product *= q;
        ASSERT_LT(Gap(MatrixOf(product), MatrixOf(p) * MatrixOf(q)), kClose);
        ASSERT_LT(Gap(p * v, MatrixOf(p) * v), kClose);
        ASSERT_LT(Gap(p * p.UnitInverse(), MyQuaternion::IDENTITY), kClose);
        // The factor 3 makes the length differ from 1, which Inverse has to divide out and
        // UnitInverse needn't.
        ASSERT_LT(Gap((3 * p) * (3 * p).Inverse(), MyQuaternion::IDENTITY), kClose);
        ASSERT_LT(Gap(MyQuaternion(p).Scale(3).Normalize(), p), kClose);
    }
}

TEST_F(Quaternions, ComeBackFromEveryOtherForm) {
    for (int round = 0; round < kRounds; ++round) {
        // Every other round uses a half turn, where w is about 0 and a conversion can't get the
        // vector part by dividing by w.
        const MyQuaternion q = round % 2 ? AnyRotation() : Turn(AnyDirection(), kHalfTurn);
        MyQuaternion back;
        back.FromRotationMatrix(MatrixOf(q));
        ASSERT_LT(RotationGap(back, q), kClose);

        Matrix44 transform;
        // Stray values are planted in the fourth column and row, so that the check below shows
        // them cleared.
        transform.m[0][3] = transform.m[3][1] = 5;
        q.ToRotationMatrix(transform);
        ASSERT_EQ(Vector3(transform.m[0][3], transform.m[3][1], transform.m[3][3]), kZ);
        ASSERT_EQ(transform.m[0][1], MatrixOf(q)[0][1]);
        (back = {}).FromRotationMatrix(transform);
        ASSERT_LT(RotationGap(back, q), kClose);

        Vector3 axes[3];
        q.ToAxes(axes);
        // The axes are the columns of the matrix, that is, the images of the unit vectors.
        ASSERT_LT(Gap(axes[2], q * kZ), kClose);
        (back = {}).FromAxes(axes);
        ASSERT_LT(RotationGap(back, q), kClose);

        Vector3 axis;
        float angle = 0;
        q.ToAngleAxis(angle, axis);
        // Compared with its sign: angles beyond a half turn must come back as such, not as the
        // shorter turn the other way.
        ASSERT_LT(Gap(Turn(axis, angle), q), 1e-3);
        ASSERT_LT(RotationGap(q.Log().Exp(), q), 2e-3);
    }
}

TEST_F(Quaternions, ExpAndLogUndoEachOtherUpToAndPastAHalfTurn) {
    EXPECT_NEAR(MyQuaternion(0, 3.1415f, 0, 0).Exp().Norm(), 1, kClose);
    for (int round = 0; round < kRounds; ++round) {
        // Lengths reach almost 7, past a half turn of 3.14 and past a full 6.28, so the sine takes
        // both signs.
        const Vector3 v = AnyVector() * 4;
        ASSERT_NEAR(MyQuaternion(0, v.x, v.y, v.z).Exp().Norm(), 1, kClose);
        const MyQuaternion q = AnyRotation();
        ASSERT_LT(Gap(q.Log().Exp(), q), kClose);
    }
    // So close to (-1, 0, 0, 0) that w alone has rounded to -1.
    for (const float sine : {1e-2f, 1e-4f, 1e-6f}) {
        // 0.6 and 0.8 make the vector part exactly sine long. For 1e-4, 1 - 1e-8 rounds to 1 in a
        // float, so only the vector part still tells how far the rotation is from (-1, 0, 0, 0).
        const MyQuaternion q(-std::sqrt(1 - sine * sine), 0.6f * sine, 0.8f * sine, 0);
        EXPECT_LT(Gap(q.Log().Exp(), q), kClose) << sine;
    }

    // About one axis, the logarithms are half the angles. From the first key to the second it is all but a
    // half turn, since the second has the opposite sign.
    MyQuaternion a, b;
    const MyQuaternion q1 = -Turn(kZ, 0.002f);
    MyQuaternion::Intermediate(MyQuaternion::IDENTITY, q1, -Turn(kZ, 0.004f), a, b);
    // The logarithms are 0.001 minus pi towards the first key and 0.001 towards the next. A
    // quarter of their difference is -pi/4, and as logarithms are half angles, that is a turn by
    // -pi/2.
    EXPECT_LT(Gap(a, q1 * Turn(kZ, -kHalfTurn / 2)), 1e-4);
    EXPECT_LT(Gap(b, q1 * Turn(kZ, kHalfTurn / 2)), 1e-4);
}

TEST_F(Quaternions, DegenerateOnesHaveFallbacks) {
    EXPECT_EQ(MyQuaternion::ZERO.Inverse(), MyQuaternion::ZERO);
    EXPECT_EQ(MyQuaternion(MyQuaternion::ZERO).Normalize(), MyQuaternion::IDENTITY);
    EXPECT_EQ(MyQuaternion::IDENTITY.Log(), MyQuaternion::ZERO);
    // Exp takes the vector part only, so the 7 in w has no influence.
    EXPECT_EQ(MyQuaternion(7, 0, 0, 0).Exp(), MyQuaternion::IDENTITY);
    Vector3 axis;
    float angle = 1;
    MyQuaternion::IDENTITY.ToAngleAxis(angle, axis);
    EXPECT_EQ(std::pair(axis, angle), std::pair(Vector3(1, 0, 0), 0.0f));
    // Rounding can push w just above 1, where an arc cosine is undefined. The angle becomes 0, but
    // the axis is still taken from the vector part.
    MyQuaternion(1.0000001f, 0, 0, 1e-5f).ToAngleAxis(angle, axis);
    EXPECT_EQ(std::pair(axis, angle), std::pair(kZ, 0.0f));
}

TEST_F(Quaternions, YawPitchAndRollWrapOnlyWithBothFlags) {
    MyQuaternion q;
    q.SetRotateXYZ(0.25f, -0.5f, 1);
    for (const int flags : {0, 1, 2, 3}) {
        Vector3 angles;
        EXPECT_TRUE(q.ToYawPitchRoll(angles.x, angles.y, angles.z, flags & 1, flags & 2));
        // One flag alone changes nothing. With both, a negative angle gets 360 added, so -0.5
        // becomes 359.5, and positive ones stay as they are.
        EXPECT_LT(Gap(angles, {flags == 3 ? 359.5f : -0.5f, 0.25f, 1}), 1e-4);
    }
    Vector3 angles;
    q.SetRotateY(-1e-6f);
    q.ToYawPitchRoll(angles.x, angles.y, angles.z, true, true);
    // 360 - 1e-6 rounds to 360 in a float, which would lie outside the range, so 0 is expected.
    EXPECT_EQ(angles.x, 0);
}

TEST_F(Quaternions, RotationToIsTheShortestEvenBetweenOpposites) {
    for (int round = 0; round < kRounds; ++round) {
        const Vector3 start = AnyDirection();
        // The last two targets are exactly and almost opposite to the start, where the cross
        // product vanishes or is mostly rounding.
        for (Vector3 to : {AnyDirection() * 2, start * 5, -start, AnyVector() * 1e-3f - start}) {
            Vector3 from = start * 3;
            const MyQuaternion q = MyQuaternion::GetRotationTo(from, to);
            ASSERT_NEAR(q.Norm(), 1, kClose);
            // Both vectors are passed in at other lengths and come back as unit vectors, which is
            // why they can be compared directly.
            ASSERT_LT(Gap(q * from, to), 2e-3);
            // The shortest rotation has its axis perpendicular to the start. Between opposites any
            // such axis will do.
            ASSERT_NEAR(from.Dot({q.x, q.y, q.z}), 0, kClose);
        }
    }
    Vector3 nowhere, up{0, 2, 0};
    EXPECT_EQ(MyQuaternion::GetRotationTo(nowhere, up), MyQuaternion::IDENTITY);
    // A vector of length 0 stays as it is, but the other one is still normalized.
    EXPECT_EQ(nowhere, Vector3(0, 1, 0));
}

TEST_F(Quaternions, SlerpTurnsEvenlyAndDoesNotLookForTheShorterArc) {
    for (int round = 0; round < kRounds; ++round) {
        const MyQuaternion p = AnyRotation();
        const Vector3 axis = AnyDirection();
        // Angles above 3.14 would turn the other way if the shorter arc were chosen. The range
        // keeps clear of 0 and of a full turn, which is about 6.28.
        const float angle = Between(0.5f, 5.5f), t = Between(0, 1);
        const MyQuaternion q = p * Turn(axis, angle);
        ASSERT_LT(Gap(MyQuaternion::Slerp(t, p, q), p * Turn(axis, t * angle)), 1e-4);
        // Two extra spins add two full turns, that is, four half turns, to the angle covered.
        ASSERT_LT(Gap(MyQuaternion::SlerpExtraSpins(t, p, q, 2), p * Turn(axis, t * (angle + 4 * kHalfTurn))),
                  1e-4);
        ASSERT_EQ(MyQuaternion::Slerp(t, p, p), p);
        // p and -p are the same rotation and no axis leads from one to the other, so the start is
        // returned.
        ASSERT_EQ(MyQuaternion::Slerp(t, p, -p), p);
    }
}

TEST_F(Quaternions, SquadBendsTowardsItsControlPoints) {
    // About one axis, all of it is arithmetic on the angles.
    MyQuaternion a, b;
    // The half angles of the two steps are 0.5 and 0.1. A quarter of their difference is 0.1, a
    // turn by 0.2, which places the control points at 1.2 and 0.8.
    MyQuaternion::Intermediate(Turn(kZ, 0), Turn(kZ, 1), Turn(kZ, 1.2f), a, b);
    EXPECT_LT(Gap(a, Turn(kZ, 1.2f)), kClose);
    EXPECT_LT(Gap(b, Turn(kZ, 0.8f)), kClose);
    // At 0.25 the keys give 0.5 and the control points 1.1. The weight 2 * 0.25 * 0.75 = 0.375
    // moves the result by that share of the difference 0.6, to 0.725.
    const struct { float t, angle; } cases[] = {{0, 0}, {0.25f, 0.5f + 0.375f * 0.6f}, {0.5f, 1}, {1, 2}};
    for (const auto& [t, angle] : cases) {
        EXPECT_LT(Gap(MyQuaternion::Squad(t, Turn(kZ, 0), a, b, Turn(kZ, 2)), Turn(kZ, angle)), 1e-4) << t;
    }
}

}  // namespace
