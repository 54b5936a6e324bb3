/*
 * Runs Jacobi on matrices whose eigenvalues or rotation counts are known, then compares it with
 * Eigen and with ReferenceJacobi. Decompose works on its own copy of the matrix, so a test can
 * still hold the input against the results. Matrices are row by row in flat vectors, and d[j]
 * belongs to column j of v. Hand-made cases compare exactly where the arithmetic allows it, the
 * Eigen comparison uses tolerances scaled by the matrix norm, and the last test demands equal
 * bits.
 */
#include "Jacobi.h"
#include "RandomSymmetric.h"
#include "ReferenceJacobi.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

namespace {

struct Decomposition {
    // a is what the routine leaves of its input, not the input itself.
    std::vector<double> a, d, v;
    // Neither count nor result can properly be -1 here, so a value the routine fails to set shows.
    int nrot = -1;
    int result = -1;
};

// The matrix comes by value because Jacobi overwrites it. d and v start at -1, so an element left
// unwritten does not pass for a zero.
Decomposition Decompose(std::vector<double> a, int n) {
    Decomposition r;
    r.a = std::move(a);
    r.d.assign(n, -1.0);
    r.v.assign(n * n, -1.0);
    r.result = Jacobi(r.a.data(), n, r.d.data(), r.v.data(), r.nrot);
    return r;
}

// Compares exactly: where no rotation takes place, v must still be the untouched unit matrix, with
// no rounding to excuse.
void ExpectIdentity(const std::vector<double>& v, int n) {
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            EXPECT_EQ(v[r * n + c], r == c ? 1.0 : 0.0);
}

TEST(Jacobi, TwoByTwoTakesOneRotation) {
    const Decomposition r = Decompose({2, 1, 1, 2}, 2);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.nrot, 1);
    EXPECT_EQ(r.d[0], 1.0);
    EXPECT_EQ(r.d[1], 3.0);
    // Equal diagonal elements call for a turn by 45 degrees, whose tangent is 1. The eigenvalues 2
    // - 1 and 2 + 1 are therefore exact, while the vectors hold the rounded 1/sqrt2 and need a
    // tolerance.
    const double h = 1.0 / std::sqrt(2.0);
    EXPECT_NEAR(r.v[0], h, 1e-15); // column 0: ( 1/sqrt2, -1/sqrt2)
    EXPECT_NEAR(r.v[2], -h, 1e-15);
    EXPECT_NEAR(r.v[1], h, 1e-15); // column 1: ( 1/sqrt2,  1/sqrt2)
    EXPECT_NEAR(r.v[3], h, 1e-15);
    EXPECT_EQ(r.a[1], 0.0);
}

TEST(Jacobi, DiagonalMatricesNeedNoRotation) {
    // The sizes follow from the lists: 9, 3, 1 and 4. The last one has a repeated eigenvalue and
    // 1e300, whose square would overflow.
    const std::vector<std::vector<double>> diagonals = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, -1, 0.5}, {7}, {1e300, -2, 4, 4}};
    for (const std::vector<double>& diagonal : diagonals) {
        const int n = static_cast<int>(diagonal.size());
        std::vector<double> a(n * n, 0.0);
        for (int p = 0; p < n; ++p)
            a[p * n + p] = diagonal[p];
        const Decomposition r = Decompose(a, n);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.nrot, 0);
        // The eigenvalues keep the order of the diagonal: 3, -1, 0.5 comes back unsorted.
        EXPECT_EQ(r.d, diagonal);
        ExpectIdentity(r.v, n);
    }
}

TEST(Jacobi, OneByOneReturnsItsElement) {
    const Decomposition r = Decompose({-4.5}, 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.nrot, 0);
    EXPECT_EQ(r.d[0], -4.5);
    EXPECT_EQ(r.v[0], 1.0);
}

TEST(Jacobi, LowerTriangleIsNeitherReadNorWritten) {
    std::mt19937_64 rng(7);
    const int n = 6;
    const std::vector<double> symmetric = RandomSymmetric(n, rng, 10.0);
    std::vector<double> a = symmetric;
    // Any read of these elements would carry a NaN into d or v, and the comparisons below would
    // fail, as a NaN is not equal even to itself.
    for (int p = 0; p < n; ++p)
        for (int q = 0; q < p; ++q)
            a[p * n + q] = std::numeric_limits<double>::quiet_NaN();

    const Decomposition withNaNs = Decompose(a, n);
    const Decomposition plain = Decompose(symmetric, n);
    EXPECT_EQ(withNaNs.nrot, plain.nrot);
    EXPECT_EQ(withNaNs.d, plain.d);
    EXPECT_EQ(withNaNs.v, plain.v);
    // The routine works on the eigenvalues in d, so the diagonal of a keeps its input, the lower
    // NaNs survive, and only the upper triangle is brought to zero.
    for (int p = 0; p < n; ++p) {
        EXPECT_EQ(withNaNs.a[p * n + p], symmetric[p * n + p]) << "diagonal " << p;
        for (int q = 0; q < p; ++q)
            EXPECT_TRUE(std::isnan(withNaNs.a[p * n + q])) << "lower " << p << "," << q;
        for (int q = p + 1; q < n; ++q)
            EXPECT_EQ(withNaNs.a[p * n + q], 0.0) << "upper " << p << "," << q;
    }
}

// Sweep 1 has sm = 45 and tresh = 0.2 * 45 / 9 = 1, so the two elements equal to
// 1 wait while 43 is rotated. Rotating at equality would take 12 rotations.
TEST(Jacobi, ElementEqualToThresholdIsNotRotatedInEarlySweeps) {
    // The case depends on exact equality with the threshold, so the rounding of this expression is
    // checked first.
    ASSERT_EQ(0.2 * 45 / 9, 1.0);
    const Decomposition r = Decompose({0, 1, 1,  //
                                       1, 0, 43, //
                                       1, 43, 0},
                                      3);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.nrot, 7);
    // (0, 1, -1) is an eigenvector for exactly -43: the two elements equal to 1 cancel in its
    // first row.
    EXPECT_EQ(r.d[1], -43.0);
}

// From sweep 5 on, three leftovers of order 1e-30 are negligible next to the
// diagonal (1, 2, 3) and are set to zero without a rotation. Counting them
// would give 11; rotating them instead would give 10.
TEST(Jacobi, NegligibleElementsAreNotCountedAsRotations) {
    const double e = 1e-10;
    const Decomposition r = Decompose({1, e, e, //
                                       e, 2, e, //
                                       e, e, 3},
                                      3);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.nrot, 8);
}

// Gives the scale for the tolerances below; for a symmetric matrix no eigenvalue is larger in
// magnitude than this norm.
double FrobeniusNorm(const std::vector<double>& a) {
    double sum = 0.0;
    for (double x : a)
        sum += x * x;
    return std::sqrt(sum);
}

TEST(Jacobi, AgreesWithEigenOnRandomSymmetricMatrices) {
    std::mt19937_64 rng(20261222);
    for (int n = 2; n <= 40; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        const std::vector<double> a = RandomSymmetric(n, rng, 10.0);
        const double norm = FrobeniusNorm(a);
        const Decomposition r = Decompose(a, n);
        EXPECT_EQ(r.result, 0);

        const Eigen::Map<
            const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>
            m(a.data(), n, n);
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> reference(m);
        // Eigen returns the eigenvalues in ascending order. Only a copy is sorted, since r.d must
        // stay paired with the columns of v for the residuals below.
        std::vector<double> ours = r.d;
        std::sort(ours.begin(), ours.end());
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(ours[k], reference.eigenvalues()[k], 1e-12 * norm);

        const Eigen::Map<
            const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>
            v(r.v.data(), n, n);
        // The columns must be orthonormal. Their length is 1 whatever the matrix, so this bound is
        // not scaled by the norm.
        EXPECT_LE((v.transpose() * v - Eigen::MatrixXd::Identity(n, n)).cwiseAbs().maxCoeff(),
                  1e-12);
        // Checks m * v = d * v for each pair, which a right set of eigenvalues beside misplaced
        // columns would fail.
        for (int j = 0; j < n; ++j)
            EXPECT_LE((m * v.col(j) - r.d[j] * v.col(j)).norm(), 1e-12 * norm) << "column " << j;
    }
}

// Comparing bytes tells 0.0 from -0.0 and lets NaNs with the same bits match; == does neither. The
// size test comes first to keep memcmp within both vectors.
bool SameBits(const std::vector<double>& x, const std::vector<double>& y) {
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0;
}

// Random symmetric matrices and scatter matrices of random grey patterns, which
// have the rank-3 structure of the PCA step and reach the negligible rule.
TEST(Jacobi, BitForBitThePlainMethod) {
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int> grey(0, 255);
    std::vector<std::pair<std::vector<double>, int>> cases;
    for (int n = 1; n <= 40; ++n)
        cases.emplace_back(RandomSymmetric(n, rng, 10.0), n);
    for (int m = 0; m < 50; ++m) {
        Eigen::Matrix<double, 9, 4> x;
        for (int i = 0; i < 9; ++i)
            for (int c = 0; c < 4; ++c)
                x(i, c) = grey(rng);
        // Takes from each pixel its mean over the four patterns. The four columns then sum to
        // zero, which limits the 9 x 9 product to rank 3.
        const Eigen::Matrix<double, 9, 4> centred = x.colwise() - x.rowwise().mean();
        const Eigen::Matrix<double, 9, 9, Eigen::RowMajor> omega = centred * centred.transpose();
        cases.emplace_back(std::vector<double>(omega.data(), omega.data() + 81), 9);
    }
    // Non-finite entries: a NaN above the diagonal is never rotated away, so
    // all sweeps run; infinities spread NaNs whose bits must match as well.
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [row, column, value] :
         {std::tuple{0, 2, std::nan("")}, std::tuple{1, 1, inf}, std::tuple{3, 5, -inf},
          std::tuple{4, 4, std::nan("")}}) {
        std::vector<double> a = RandomSymmetric(6, rng, 10.0);
        // Only one element changes, so (0, 2) and (3, 5) lie above the diagonal while their mirror
        // images stay finite.
        a[row * 6 + column] = value;
        cases.emplace_back(std::move(a), 6);
    }
    for (const auto& [matrix, n] : cases) {
        const Decomposition ours = Decompose(matrix, n);
        Decomposition plain;
        plain.a = matrix;
        // The same starting values as in Decompose, so that elements neither routine writes still
        // compare equal.
        plain.d.assign(n, -1.0);
        plain.v.assign(n * n, -1.0);
        plain.result =
            ReferenceJacobi(plain.a.data(), n, plain.d.data(), plain.v.data(), plain.nrot);
        EXPECT_EQ(ours.nrot, plain.nrot) << "n = " << n;
        EXPECT_EQ(ours.result, plain.result);
        EXPECT_TRUE(SameBits(ours.a, plain.a) && SameBits(ours.d, plain.d) &&
                    SameBits(ours.v, plain.v))
            << "n = " << n;
    }
}

} // namespace
