/*
 * Does the entry-wise arithmetic of 3 x 3 matrices, their products and their inverse. `Tabulate`
 * fills a new matrix from a function of row and column, so an operand may also receive the result.
 * Subtraction, negation and the row-vector product are reduced to other operators, while the
 * determinant and the inverse rest on cross products of the rows.
 */
#include "util/Matrix33.h"

namespace {

/// The matrix whose entries `entry(row, column)` gives.
Matrix33 Tabulate(auto entry) {
    Matrix33 result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) result[row][column] = entry(row, column);
    }
    return result;
}

Vector3 Row(const Matrix33& matrix, int row) {
    return {matrix[row][0], matrix[row][1], matrix[row][2]};
}

}  // namespace

Matrix33::Matrix33(const float (*rows)[3]) : Matrix33(Tabulate([&](int r, int c) { return rows[r][c]; })) {}

Vector3 Matrix33::GetColumn(int column) const {
    return {m[0][column], m[1][column], m[2][column]};
}

void Matrix33::SetColumn(int column, const Vector3& values) {
    for (int row = 0; row < 3; ++row) m[row][column] = values[row];
}

void Matrix33::FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    SetColumn(0, xAxis);
    SetColumn(1, yAxis);
    SetColumn(2, zAxis);
}

int Matrix33::GetLargestDiagonalIndex() const {
    const int upper = m[1][1] > m[0][0] ? 1 : 0;
    // Strict comparisons keep the earlier index on a tie: a diagonal of 2, 5, 5 gives 1.
    return m[2][2] > m[upper][upper] ? 2 : upper;
}

Matrix33 Matrix33::operator+(const Matrix33& other) const {
    return Tabulate([&](int r, int c) { return m[r][c] + other[r][c]; });
}

Matrix33 Matrix33::operator-(const Matrix33& other) const {
    return *this + -other;
}

Matrix33 Matrix33::operator-() const {
    return *this * -1.0f;
}

Matrix33 Matrix33::operator*(const Matrix33& other) const {
    return Tabulate([&](int r, int c) { return Row(*this, r).Dot(other.GetColumn(c)); });
}

Vector3 Matrix33::operator*(const Vector3& column) const {
    return {Row(*this, 0).Dot(column), Row(*this, 1).Dot(column), Row(*this, 2).Dot(column)};
}

Matrix33 Matrix33::operator*(float factor) const {
    return Tabulate([&](int r, int c) { return m[r][c] * factor; });
}

Vector3 operator*(const Vector3& row, const Matrix33& matrix) {
    return matrix.Transpose() * row;
}

Matrix33 operator*(float factor, const Matrix33& matrix) {
    return matrix * factor;
}

Matrix33 Matrix33::Transpose() const {
    return Tabulate([&](int r, int c) { return m[c][r]; });
}

void Matrix33::TensorProduct(const Vector3& u, const Vector3& v, Matrix33& product) {
    product = Tabulate([&](int r, int c) { return u[r] * v[c]; });
}

float Matrix33::Determinant() const {
    return Row(*this, 0).Dot(Row(*this, 1).Cross(Row(*this, 2)));
}

bool Matrix33::Inverse(Matrix33& inverse, float tolerance) const {
    // These are copies, so `inverse` may be this same matrix.
    const Vector3 top = Row(*this, 0), middle = Row(*this, 1), bottom = Row(*this, 2);
    // Each column is perpendicular to the two rows it is made from, and its dot product with the
    // remaining row is the determinant. For diag(2, 3, 4) the first column is (12, 0, 0) and the
    // determinant 24, which scales that column to (0.5, 0, 0).
    inverse.FromAxes(middle.Cross(bottom), bottom.Cross(top), top.Cross(middle));
    const float determinant = top.Dot(inverse.GetColumn(0));
    // With `<=`, a determinant of exactly zero is turned away before the division even when
    // `tolerance` is 0.
    if (std::abs(determinant) <= tolerance) return false;
    inverse = inverse * (1 / determinant);
    return true;
}

Matrix33 Matrix33::Inverse(float tolerance) const {
    Matrix33 inverse;
    return Inverse(inverse, tolerance) ? inverse : ZERO;
}
