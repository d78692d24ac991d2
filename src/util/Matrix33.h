#pragma once

#include "util/Vector3.h"

/// A 3 x 3 matrix, row by row. It transforms column vectors (M * v), so the columns of a rotation are the
/// rotated axes. Angles are radians, counter-clockwise when the axis points at the viewer.
class Matrix33 {
public:
    static const Matrix33 ZERO;
    static const Matrix33 IDENTITY;
    /// `Tridiagonal` takes a corner entry below this for zero.
    static constexpr float EPSILON = 1e-6f;
    /// The singular value decomposition drops an entry this much smaller than the diagonal beside it.
    static constexpr float ms_fSvdEpsilon = 1e-4f;
    static constexpr int ms_iSvdMaxIterations = 32;

    // Entries and arithmetic (Matrix33.cpp)

    constexpr Matrix33() = default;
    explicit Matrix33(const float (*rows)[3]);
    constexpr Matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                       float m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}

    float* operator[](int row) { return m[row]; }
    const float* operator[](int row) const { return m[row]; }
    /// All nine entries.
    operator float*() { return m[0]; }
    Vector3 GetColumn(int column) const;
    void SetColumn(int column, const Vector3& values);
    /// The axes become the columns.
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
    /// The row of the largest entry on the diagonal; the first of equals.
    int GetLargestDiagonalIndex() const;

    bool operator==(const Matrix33&) const = default;
    Matrix33 operator+(const Matrix33& other) const;
    Matrix33 operator-(const Matrix33& other) const;
    Matrix33 operator-() const;
    Matrix33 operator*(const Matrix33& other) const;
    Vector3 operator*(const Vector3& column) const;
    Matrix33 operator*(float factor) const;
    Matrix33 Transpose() const;
    /// product[i][j] = u[i] * v[j].
    static void TensorProduct(const Vector3& u, const Vector3& v, Matrix33& product);

    float Determinant() const;
    /// False when the determinant is within `tolerance` of zero; `inverse` then holds the adjugate.
    bool Inverse(Matrix33& inverse, float tolerance) const;
    /// `ZERO` when the determinant is within `tolerance` of zero.
    Matrix33 Inverse(float tolerance) const;

    // Rotations (Matrix33Rotations.cpp)

    void FromAxisAngle(const Vector3& unitAxis, float angle);
    /// The angle is from 0 to pi. No rotation at all has the x axis.
    void ToAxisAngle(Vector3& axis, float& angle) const;

    /// The product of the rotations about the three axes, from left to right as the name has them.
    void FromEulerAnglesXYZ(float x, float y, float z);
    void FromEulerAnglesXZY(float x, float z, float y);
    void FromEulerAnglesYXZ(float y, float x, float z);
    void FromEulerAnglesYZX(float y, float z, float x);
    void FromEulerAnglesZXY(float z, float x, float y);
    void FromEulerAnglesZYX(float z, float y, float x);

    /// False when the middle angle is a right angle. The other two then turn about the same line, and the
    /// first is given the whole of that turn.
    bool ToEulerAnglesXYZ(float& x, float& y, float& z) const;
    bool ToEulerAnglesXZY(float& x, float& z, float& y) const;
    bool ToEulerAnglesYXZ(float& y, float& x, float& z) const;
    bool ToEulerAnglesYZX(float& y, float& z, float& x) const;
    bool ToEulerAnglesZXY(float& z, float& x, float& y) const;
    bool ToEulerAnglesZYX(float& z, float& y, float& x) const;

    // Decompositions (Matrix33Decompositions.cpp)

    /// this = left * diag(values) * right, with both factors orthogonal and no value negative. Not sorted.
    void SingularValueDecomposition(Matrix33& left, Vector3& values, Matrix33& right) const;
    void SingularValueComposition(const Matrix33& left, const Vector3& values, const Matrix33& right);
    /// Makes `a` upper bidiagonal, and sets orthogonal factors such that left * a * right is the old `a`.
    static void Bidiagonalize(Matrix33& a, Matrix33& left, Matrix33& right);
    /// Brings a bidiagonal `a` closer to diagonal. The product left * a * right stays the same.
    static void GolubKahanStep(Matrix33& a, Matrix33& left, Matrix33& right);

    /// Gram-Schmidt on the columns, which must be independent for a finite result.
    void Orthonormalize();
    /// this = rotation * diag(scale) * U, where U is unit upper triangular and `shear` is (u01, u02, u12).
    /// The columns must be independent for a finite result.
    void QDUDecomposition(Matrix33& rotation, Vector3& scale, Vector3& shear) const;

    /// The largest singular value. Not finite for `ZERO`.
    float SpectralNorm() const;
    /// The largest root of x^3 + c[2] x^2 + c[1] x + c[0], whose roots must all be real.
    static float MaxCubicRoot(const float c[3]);

    /// For a symmetric matrix. The vectors form a right-handed system and the values are not sorted.
    /// False when the iteration did not converge.
    bool EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const;
    /// Reduces this symmetric matrix to a tridiagonal one, and becomes the reflection that did it.
    void Tridiagonal(float diagonal[3], float subdiagonal[3]);
    /// Turns `diagonal` into the eigenvalues, and multiplies this by the rotations that it takes.
    /// False when the iteration did not converge.
    bool QLAlgorithm(float diagonal[3], float subdiagonal[3]);

    float m[3][3] = {};
};

inline constexpr Matrix33 Matrix33::ZERO{};
inline constexpr Matrix33 Matrix33::IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};

Vector3 operator*(const Vector3& row, const Matrix33& matrix);
Matrix33 operator*(float factor, const Matrix33& matrix);
