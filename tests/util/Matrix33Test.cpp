/*
 * Checks a 3x3 matrix class by taking matrices apart, multiplying the parts back and measuring the
 * distance to the start. Small cases with exact numbers fix the conventions for rows, products and
 * signs, and seeded random ones cover the general run. The fixture builds matrices with chosen
 * singular values, so tests can set rank, norm and sign of the determinant beforehand.
 */
#include <vector>

#include "MathTest.h"

namespace {

constexpr Vector3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

class Matrices : public MathTest {
protected:
    static Matrix33 Diagonal(const Vector3& d) { return {d.x, 0, 0, 0, d.y, 0, 0, 0, d.z}; }
    // This is 0 when the columns are perpendicular unit vectors. A reflection passes as well, so a
    // test that needs a rotation must check the determinant too.
    static float Skewness(const Matrix33& m) { return Gap(m.Transpose() * m, Matrix33::IDENTITY); }

    Matrix33 AnyMatrix() {
        Matrix33 matrix;
        matrix.FromAxes(AnyVector(), AnyVector(), AnyVector());
        return matrix;
    }

    // Rotations on both sides leave the sizes of the values as they are. A negative entry stands
    // for a singular value of its absolute size and flips the sign of the determinant: {3, -1,
    // 0.5} gives about -1.5.
    Matrix33 WithSingularValues(const Vector3& values) {
        return MatrixOf(AnyRotation()) * Diagonal(values) * MatrixOf(AnyRotation());
    }

    /// Every matrix of -1, 0 and 1, which holds every pattern of zeros and ties, and random ones of each
    /// rank.
    std::vector<Matrix33> AwkwardMatrices() {
        std::vector<Matrix33> matrices;
        // 19683 is 3 to the power of 9. The nine base-3 digits of the code, less 1, are the
        // elements: code 0 is -1 throughout, and code 9841, whose digits are all 1, is the zero
        // matrix.
        for (int code = 0; code < 19683; ++code) {
            Matrix33& matrix = matrices.emplace_back();
            for (int i = 0, rest = code; i < 9; ++i, rest /= 3) matrix[i / 3][i % 3] = rest % 3 - 1.0f;
        }
        for (int round = 0; round < kRounds; ++round) {
            matrices.push_back(AnyMatrix());
            // These have rank two, rank one, three equal values, and values so far apart that the
            // matrix is nearly singular.
            for (const Vector3 values : {Vector3{2, 1, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1e-3f, 1e-6f}}) {
                matrices.push_back(WithSingularValues(values));
            }
        }
        return matrices;
    }
};

TEST_F(Matrices, AreRowMajorAndTransformColumns) {
    float rows[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    Matrix33 m(rows);
    // Element 5 in row order is row 1, column 2. In column order it would be 8.
    EXPECT_EQ(static_cast<float*>(m)[5], 6);
    // From the right the vector meets the rows, as in 1 * 1 + 3 * 2 = 7. From the left it meets
    // the columns, as in 1 * 1 + 7 * 2 = 15.
    EXPECT_EQ(m * Vector3(1, 0, 2), Vector3(7, 16, 27));
    EXPECT_EQ(Vector3(1, 0, 2) * m, Vector3(15, 18, 23));
    // A diagonal matrix on the right scales the columns, not the rows.
    EXPECT_EQ(m * Diagonal({1, 2, 3}), Matrix33(1, 4, 9, 4, 10, 18, 7, 16, 30));
    EXPECT_EQ(m + m - 3.0f * m, -m);
    EXPECT_NE(m, m.Transpose());
    EXPECT_EQ(m.Determinant(), -3);
    Matrix33::TensorProduct({1, 2, 3}, {1, 0, -1}, m);
    EXPECT_EQ(m, Matrix33(1, 0, -1, 2, 0, -2, 3, 0, -3));
}

TEST_F(Matrices, InverseUndoesAMatrixUnlessItIsSingular) {
    for (int round = 0; round < kRounds; ++round) {
        const Matrix33 m = WithSingularValues({3, -1, 0.5f});
        ASSERT_LT(Gap(m * m.Inverse(1e-6f), Matrix33::IDENTITY), 1e-5);
    }
    const Matrix33 singular(1, 2, 3, 4, 5, 6, 7, 8, 9);
    Matrix33 adjugate;
    // The determinant is exactly 0, and a tolerance of 0 still counts that as singular. The output
    // then holds the adjugate without the division, for example 5 * 9 - 6 * 8 = -3, while the form
    // that returns a matrix gives ZERO.
    EXPECT_FALSE(singular.Inverse(adjugate, 0));
    EXPECT_EQ(adjugate, Matrix33(-3, 6, -3, 6, -12, 6, -3, 6, -3));
    EXPECT_EQ(singular.Inverse(0), Matrix33::ZERO);
}

TEST_F(Matrices, SingularValueDecompositionMultipliesBack) {
    // At 1e12 a product of four elements is around 1e48, more than a float holds, and at 1e-12 it
    // vanishes. The decomposition must cope with both.
    for (const float scale : {1e-12f, 1.0f, 10.0f, 1e12f}) {
        for (const Matrix33& m : AwkwardMatrices()) {
            Matrix33 left, right, product;
            Vector3 values;
            (m * scale).SingularValueDecomposition(left, values, right);
            // Dividing the values by the scale lets one tolerance serve for the four sizes.
            product.SingularValueComposition(left, values / scale, right);
            ASSERT_LT(Gap(product, m), 1e-3) << scale << ' ' << testing::PrintToString(m.m);
            ASSERT_LT(Skewness(left) + Skewness(right), 2e-5);
            // Signs belong in the two outer matrices. No order of the values is asked for.
            ASSERT_GE(std::min({values.x, values.y, values.z}), 0);
        }
    }
}

TEST_F(Matrices, SpectralNormIsTheLargestSingularValue) {
    EXPECT_FLOAT_EQ(Diagonal({3, -5, 1}).SpectralNorm(), 5);
    EXPECT_FLOAT_EQ(Diagonal({2, 2, 2}).SpectralNorm(), 2);
    for (int round = 0; round < kRounds; ++round) {
        // With a second value close to the first, the search can start between the roots.
        ASSERT_NEAR(WithSingularValues({10, Between(0, 9.5f), Between(0, 5)}).SpectralNorm(), 10, 1e-3);
    }
}

TEST_F(Matrices, QduDecompositionMultipliesBackWithARotation) {
    for (int round = 0; round < kRounds; ++round) {
        // Odd and even rounds differ in the sign of the determinant. As the first factor must be a
        // proper rotation, a negative determinant has to show up in the scale.
        const Matrix33 m = WithSingularValues({round % 2 ? 3.0f : -3.0f, 1, 0.5f});
        Matrix33 rotation;
        Vector3 scale, shear;
        m.QDUDecomposition(rotation, scale, shear);
        // The last factor is upper triangular with ones on its diagonal, and shear holds xy, xz
        // and yz in this order.
        ASSERT_LT(Gap(rotation * Diagonal(scale) * Matrix33(1, shear.x, shear.y, 0, 1, shear.z, 0, 0, 1), m),
                  1e-4);
        ASSERT_LT(Skewness(rotation), 1e-5);
        ASSERT_GT(rotation.Determinant(), 0);
    }
}

TEST_F(Matrices, EigenvectorsAreARightHandedSystemThatIsOnlyScaled) {
    for (const Matrix33& m : AwkwardMatrices()) {
        // The sum can have eigenvalues of either sign, while the product has none below 0 apart
        // from rounding.
        for (const Matrix33& symmetric : {m + m.Transpose(), m * m.Transpose()}) {
            float values[3];
            Vector3 vectors[3];
            ASSERT_TRUE(symmetric.EigenSolveSymmetric(values, vectors));
            for (int i = 0; i < 3; ++i) ASSERT_LT(Gap(symmetric * vectors[i], vectors[i] * values[i]), 2e-5);
            // The triple product is 1 for perpendicular unit vectors in right-handed order and -1
            // for the mirrored order.
            ASSERT_NEAR(vectors[0].Dot(vectors[1].Cross(vectors[2])), 1, 1e-5);
        }
    }
    float values[3];
    Vector3 vectors[3];
    // Multiplying by NAN spoils the zeros as well, so no element is usable and the solver has to
    // report failure.
    EXPECT_FALSE((Matrix33::IDENTITY * NAN).EigenSolveSymmetric(values, vectors));
}

TEST_F(Matrices, AxisAndAngleComeBackRound) {
    for (int round = 0; round < kRounds; ++round) {
        // At 0 and at a full turn the axis can't be recovered, and at a half turn its sign is
        // open. The matrices are therefore compared, not axis and angle.
        for (const float angle : {0.0f, Between(0.05f, 3.1f), kHalfTurn, 2 * kHalfTurn}) {
            const Vector3 axis = AnyDirection();
            Matrix33 m, back;
            m.FromAxisAngle(axis, angle);
            ASSERT_LT(Gap(m, MatrixOf(Turn(axis, angle))), 1e-5);
            Vector3 foundAxis;
            float foundAngle = 0;
            m.ToAxisAngle(foundAxis, foundAngle);
            back.FromAxisAngle(foundAxis, foundAngle);
            ASSERT_LT(Gap(back, m), 5e-3) << angle;
        }
    }
    Vector3 axis;
    float angle = 1;
    Matrix33::IDENTITY.ToAxisAngle(axis, angle);
    EXPECT_EQ(std::pair(axis, angle), std::pair(kX, 0.0f));
    Diagonal({-1, -1, 1}).ToAxisAngle(axis, angle);
    EXPECT_EQ(std::pair(axis, angle), std::pair(kZ, kHalfTurn));
}

// Ties an order of axes to its pair of conversions, so one test body serves for the whole table.
// The axes stand in the order of the matrix product, leftmost first.
struct EulerOrder {
    const char* name;
    Vector3 axes[3];
    void (Matrix33::*from)(float, float, float);
    bool (Matrix33::*to)(float&, float&, float&) const;
};

const EulerOrder kEulerOrders[] = {
    {"XYZ", {kX, kY, kZ}, &Matrix33::FromEulerAnglesXYZ, &Matrix33::ToEulerAnglesXYZ},
    {"XZY", {kX, kZ, kY}, &Matrix33::FromEulerAnglesXZY, &Matrix33::ToEulerAnglesXZY},
    {"YXZ", {kY, kX, kZ}, &Matrix33::FromEulerAnglesYXZ, &Matrix33::ToEulerAnglesYXZ},
    {"YZX", {kY, kZ, kX}, &Matrix33::FromEulerAnglesYZX, &Matrix33::ToEulerAnglesYZX},
    {"ZXY", {kZ, kX, kY}, &Matrix33::FromEulerAnglesZXY, &Matrix33::ToEulerAnglesZXY},
    {"ZYX", {kZ, kY, kX}, &Matrix33::FromEulerAnglesZYX, &Matrix33::ToEulerAnglesZYX},
};

TEST_F(Matrices, EulerAnglesGiveTheMatrixBackEvenAtThePoles) {
    for (const auto& [name, axes, from, to] : kEulerOrders) {
        SCOPED_TRACE(name);
        for (int round = 0; round < kRounds; ++round) {
            for (const float middle : {Between(-1.5f, 1.5f), kQuarterTurn, -kQuarterTurn}) {
                // The way through quaternions rounds the sine of a pole to either side of 1.
                const Matrix33 m =
                    MatrixOf(Turn(axes[0], AnyAngle()) * Turn(axes[1], middle) * Turn(axes[2], AnyAngle()));
                // The exact comparison is sound, since middle holds the constant itself and the
                // random values end at 1.5, short of a quarter turn.
                const bool atPole = std::abs(middle) == kQuarterTurn;
                Vector3 angles;
                // At a pole the first and third angle turn about the same line, so only their
                // combination is known. The conversion says so by returning false and puts the
                // whole turn into the first angle, with the third at 0.
                ASSERT_EQ((m.*to)(angles.x, angles.y, angles.z), !atPole);
                ASSERT_NEAR(angles.y, middle, 1e-4);
                ASSERT_TRUE(!atPole || angles.z == 0);
                Matrix33 back;
                (back.*from)(angles.x, angles.y, angles.z);
                ASSERT_LT(Gap(back, m), 1e-4);
            }
        }
    }
}

}  // namespace
