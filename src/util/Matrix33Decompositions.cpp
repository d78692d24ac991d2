#include <algorithm>

#include "util/Matrix33.h"

namespace {

constexpr int kMaxSweepsPerEigenvalue = 32;
constexpr int kMaxNewtonSteps = 16;
constexpr float kCubicTolerance = 1e-6f;

/// Turns axis `from` towards axis `to`.
Matrix33 PlaneRotation(int from, int to, double cosine, double sine) {
    Matrix33 rotation = Matrix33::IDENTITY;
    rotation[from][from] = rotation[to][to] = static_cast<float>(cosine);
    rotation[to][from] = static_cast<float>(sine);
    rotation[from][to] = -rotation[to][from];
    return rotation;
}

/// The Givens rotation whose transpose clears one component of a vector by turning it into another.
Matrix33 Givens(int keptAxis, double kept, int clearedAxis, double cleared) {
    const double length = std::hypot(kept, cleared);
    if (length == 0) return Matrix33::IDENTITY;
    return PlaneRotation(keptAxis, clearedAxis, kept / length, cleared / length);
}

/// The Householder reflection that lays `v` along an axis.
Matrix33 Householder(const Vector3& v, int axis) {
    const float length = v.Length();
    if (length == 0) return Matrix33::IDENTITY;
    Vector3 normal = v / length;
    normal[axis] += std::copysign(1.0f, normal[axis]);  // With the same sign, nothing cancels.
    Matrix33 projection;
    Matrix33::TensorProduct(normal, normal / normal.Dot(normal), projection);
    return Matrix33::IDENTITY - 2.0f * projection;
}

/// The eigenvalue of [[entry, coupling], [coupling, other]] that lies closer to `entry`.
double NearestEigenvalue(double entry, double coupling, double other) {
    const double halfGap = (other - entry) / 2;
    return entry + halfGap - std::copysign(std::hypot(halfGap, coupling), halfGap);
}

float LargestMagnitude(const Matrix33& matrix) {
    float largest = 0;
    for (const auto& row : matrix.m) {
        for (const float entry : row) largest = std::max(largest, std::abs(entry));
    }
    return largest;
}

/// Changes `a` by orthogonal matrices and the outer factors by their inverses, so that the product
/// left * a * right stays the same.
struct Factors {
    Matrix33& left;
    Matrix33& a;
    Matrix33& right;

    void MixRows(const Matrix33& orthogonal) {
        a = orthogonal.Transpose() * a;
        left = left * orthogonal;
    }

    void MixColumns(const Matrix33& orthogonal) {
        a = a * orthogonal;
        right = orthogonal.Transpose() * right;
    }

    /// Turns an entry into the diagonal entry of its column.
    void ClearByRows(int row, int column) {
        MixRows(Givens(column, a[column][column], row, a[row][column]));
        a[row][column] = 0;
    }

    bool IsSuperdiagonalNegligible(int row) const {
        const float beside = std::abs(a[row][row]) + std::abs(a[row + 1][row + 1]);
        return std::abs(a[row][row + 1]) <= Matrix33::ms_fSvdEpsilon * beside;
    }

    /// A zero on the diagonal stalls the shifted steps, but it lets its whole row be cleared outright.
    /// False when there is none above the last row.
    bool ClearSingularRow() {
        const float noise = Matrix33::EPSILON * LargestMagnitude(a);
        for (const int row : {1, 0}) {
            if (std::abs(a[row][row]) > noise) continue;
            a[row][row] = 0;
            for (int column = row + 1; column < 3; ++column) ClearByRows(row, column);
            return true;
        }
        return false;
    }

    /// Any 2 x 2 block is a scaled rotation plus a scaled reflection. Their angles give the two rotations.
    void DiagonalizeBlock(int first) {
        const int second = first + 1;
        const double top = a[first][first], corner = a[first][second], bottom = a[second][second];
        const double rotation = std::atan2(-corner, top + bottom);
        const double reflection = std::atan2(corner, top - bottom);
        const auto turn = [&](double angle) {
            return PlaneRotation(first, second, std::cos(angle), std::sin(angle));
        };
        MixRows(turn((reflection + rotation) / 2));
        MixColumns(turn((reflection - rotation) / 2));
    }

    void DiagonalizeBidiagonal() {
        for (int round = 0; round < Matrix33::ms_iSvdMaxIterations; ++round) {
            const bool upperDone = IsSuperdiagonalNegligible(0), lowerDone = IsSuperdiagonalNegligible(1);
            if (upperDone && lowerDone) return;
            if (upperDone || lowerDone) return DiagonalizeBlock(upperDone ? 1 : 0);
            if (!ClearSingularRow()) Matrix33::GolubKahanStep(a, left, right);
        }
    }
};

/// A symmetric tridiagonal matrix on its way to being diagonal, and the rotations that it has taken.
struct QLIteration {
    float* diagonal;
    float* subdiagonal;
    Matrix33& rotations;

    /// The last row that is coupled to row `first`.
    int EndOfBlock(int first) const {
        for (int row = first; row < 2; ++row) {
            const float beside = std::abs(diagonal[row]) + std::abs(diagonal[row + 1]);
            if (beside + std::abs(subdiagonal[row]) == beside) return row;
        }
        return 2;
    }

    /// One step with an implicit shift: a rotation at the bottom, whose bulge is chased out at the top.
    void Sweep(int first, int last) {
        const double shift = NearestEigenvalue(diagonal[first], subdiagonal[first], diagonal[first + 1]);
        double kept = diagonal[last] - shift, bulge = subdiagonal[last - 1];
        for (int row = last - 1; row >= first; --row) {
            const Matrix33 rotation = Givens(row + 1, kept, row, bulge);
            const float cosine = rotation[row][row], sine = rotation[row][row + 1];
            rotations = rotations * rotation;
            if (row + 1 < last) subdiagonal[row + 1] = static_cast<float>(cosine * kept + sine * bulge);
            RotateBlock(row, cosine, sine);
            if (row == first) break;
            kept = subdiagonal[row];
            bulge = sine * subdiagonal[row - 1];
            subdiagonal[row - 1] *= cosine;
        }
    }

    void RotateBlock(int row, float cosine, float sine) {
        const float gap = diagonal[row + 1] - diagonal[row], coupling = subdiagonal[row];
        const float moved = sine * (sine * gap - 2 * cosine * coupling);
        diagonal[row] += moved;
        diagonal[row + 1] -= moved;
        subdiagonal[row] = (cosine * cosine - sine * sine) * coupling - cosine * sine * gap;
    }
};

}  // namespace

// Singular values

void Matrix33::Bidiagonalize(Matrix33& a, Matrix33& left, Matrix33& right) {
    left = right = IDENTITY;
    Factors factors{left, a, right};
    factors.MixRows(Householder(a.GetColumn(0), 0));
    factors.MixColumns(Householder({0, a[0][1], a[0][2]}, 1));
    factors.MixRows(Householder({0, a[1][1], a[2][1]}, 1));
    a[1][0] = a[2][0] = a[0][2] = a[2][1] = 0;  // Only rounding is left in these.
}

void Matrix33::GolubKahanStep(Matrix33& a, Matrix33& left, Matrix33& right) {
    // The shift and the first rotation come from the transpose of a times a.
    const double a00 = a[0][0], a01 = a[0][1], a11 = a[1][1], a12 = a[1][2], a22 = a[2][2];
    const double shift = NearestEigenvalue(a12 * a12 + a22 * a22, a11 * a12, a01 * a01 + a11 * a11);
    Factors factors{left, a, right};
    factors.MixColumns(Givens(0, a00 * a00 - shift, 1, a00 * a01));

    // That leaves a bulge below the diagonal, which is chased out at the far corner.
    factors.ClearByRows(1, 0);
    factors.MixColumns(Givens(1, a[0][1], 2, a[0][2]));
    a[0][2] = 0;
    factors.ClearByRows(2, 1);
}

void Matrix33::SingularValueDecomposition(Matrix33& left, Vector3& values, Matrix33& right) const {
    Matrix33 a = *this;
    Bidiagonalize(a, left, right);
    Factors{left, a, right}.DiagonalizeBidiagonal();
    for (int i = 0; i < 3; ++i) {
        values[i] = std::abs(a[i][i]);
        if (a[i][i] >= 0) continue;
        for (float& entry : right.m[i]) entry = -entry;
    }
}

void Matrix33::SingularValueComposition(const Matrix33& left, const Vector3& values, const Matrix33& right) {
    *this = left * (Matrix33(values.x, 0, 0, 0, values.y, 0, 0, 0, values.z) * right);
}

// Rotation, scale and shear

void Matrix33::Orthonormalize() {
    for (int column = 0; column < 3; ++column) {
        Vector3 rest = GetColumn(column);
        for (int earlier = 0; earlier < column; ++earlier) {
            const Vector3 axis = GetColumn(earlier);
            rest = rest - axis * axis.Dot(rest);
        }
        SetColumn(column, rest / rest.Length());
    }
}

void Matrix33::QDUDecomposition(Matrix33& rotation, Vector3& scale, Vector3& shear) const {
    Matrix33 axes = *this;
    axes.Orthonormalize();
    if (axes.Determinant() < 0) axes = -axes;
    const Matrix33 upper = axes.Transpose() * *this;
    rotation = axes;
    scale = {upper[0][0], upper[1][1], upper[2][2]};
    shear = {upper[0][1] / scale.x, upper[0][2] / scale.x, upper[1][2] / scale.y};
}

// The spectral norm

float Matrix33::SpectralNorm() const {
    Matrix33 p = Transpose() * *this;
    const float scale = LargestMagnitude(p);
    p = p * (1 / scale);
    const auto principalMinor = [&](int i, int j) { return p[i][i] * p[j][j] - p[i][j] * p[j][i]; };
    const float characteristic[] = {-p.Determinant(),
                                    principalMinor(0, 1) + principalMinor(0, 2) + principalMinor(1, 2),
                                    -(p[0][0] + p[1][1] + p[2][2])};
    return std::sqrt(scale * MaxCubicRoot(characteristic));
}

float Matrix33::MaxCubicRoot(const float c[3]) {
    const float inflection = -c[2] / 3;
    if (c[2] * c[2] - 3 * c[1] <= kCubicTolerance) return inflection;  // The three roots coincide.

    const auto value = [&](float x) { return ((x + c[2]) * x + c[1]) * x + c[0]; };
    const auto slope = [&](float x) { return (3 * x + 2 * c[2]) * x + c[1]; };
    // Newton's method finds the largest root only from above. The cubic is also positive between the
    // other two, so its sign alone does not tell whether 1 is high enough.
    const bool oneIsAboveAllRoots = value(1) >= 0 && slope(1) >= 0 && inflection <= 1;
    float x = oneIsAboveAllRoots ? 1 : std::max({std::abs(c[0]), 1 + std::abs(c[1]), 1 + std::abs(c[2])});
    for (int step = 0; step < kMaxNewtonSteps && std::abs(value(x)) > kCubicTolerance; ++step) {
        x -= value(x) / slope(x);
    }
    return x;
}

// Eigenvalues

void Matrix33::Tridiagonal(float diagonal[3], float subdiagonal[3]) {
    for (int i = 0; i < 3; ++i) diagonal[i] = m[i][i];
    subdiagonal[0] = m[0][1];
    subdiagonal[1] = m[1][2];
    subdiagonal[2] = 0;
    if (std::abs(m[0][2]) < EPSILON) {
        *this = IDENTITY;
        return;
    }
    const float length = std::hypot(m[0][1], m[0][2]);
    const float a = m[0][1] / length, b = m[0][2] / length;
    const float q = 2 * a * m[1][2] + b * (m[2][2] - m[1][1]);
    diagonal[1] += b * q;
    diagonal[2] -= b * q;
    subdiagonal[0] = length;
    subdiagonal[1] -= a * q;
    *this = {1, 0, 0, 0, a, b, 0, b, -a};
}

bool Matrix33::QLAlgorithm(float diagonal[3], float subdiagonal[3]) {
    QLIteration iteration{diagonal, subdiagonal, *this};
    for (int row = 0; row < 2; ++row) {
        for (int sweeps = 0; iteration.EndOfBlock(row) != row; ++sweeps) {
            if (sweeps == kMaxSweepsPerEigenvalue) return false;
            iteration.Sweep(row, iteration.EndOfBlock(row));
        }
    }
    return true;
}

bool Matrix33::EigenSolveSymmetric(float values[3], Vector3 vectors[3]) const {
    Matrix33 axes = *this;
    float subdiagonal[3];
    axes.Tridiagonal(values, subdiagonal);
    const bool converged = axes.QLAlgorithm(values, subdiagonal);
    for (int i = 0; i < 3; ++i) vectors[i] = axes.GetColumn(i);
    if (axes.Determinant() < 0) vectors[2] = -vectors[2];
    return converged;
}
