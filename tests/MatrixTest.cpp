/*
 * Checks MatMul and Transpose on small matrices stored row by row. Good dimensions must return 0
 * and the exact product or transpose; bad ones must return -1 and leave the output alone, which
 * shows because it was filled with Sentinel beforehand.
 */
#include "Matrix.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Exactly representable in binary, so comparing with == is sound.
constexpr double Sentinel = -777.25;

TEST(MatMul, MatrixTimesVector) {
    const std::array<double, 6> a = {1, 2, 3, 4, 5, 6}; // 2 x 3
    const std::array<double, 3> x = {1, 0, -1};
    std::array<double, 2> y{};
    ASSERT_EQ(MatMul(a.data(), x.data(), y.data(), 2, 3, 3, 1), 0);
    // First row: 1 * 1 + 2 * 0 + 3 * -1 = -2.
    EXPECT_EQ(y[0], -2.0);
    EXPECT_EQ(y[1], -2.0);
}

TEST(MatMul, ProductOfRectangularMatrices) {
    const std::array<double, 6> a = {1, 2, 3, 4, 5, 6};    // 3 x 2
    const std::array<double, 6> b = {7, 8, 9, 10, 11, 12}; // 2 x 3
    std::array<double, 9> c{};
    ASSERT_EQ(MatMul(a.data(), b.data(), c.data(), 3, 2, 2, 3), 0);
    // The first element is 1 * 7 + 2 * 10 = 27.
    const std::array<double, 9> expected = {27, 30, 33, 61, 68, 75, 95, 106, 117};
    EXPECT_EQ(c, expected);
}

struct MatMulDims {
    int rowsA, colsA, rowsB, colsB;
};

// GoogleTest finds this overload by the argument's type and prints "2x3 * 2x2" for a failing case
// instead of raw bytes.
void PrintTo(const MatMulDims& d, std::ostream* os) {
    *os << d.rowsA << "x" << d.colsA << " * " << d.rowsB << "x" << d.colsB;
}

class MatMulRejects : public testing::TestWithParam<MatMulDims> {};

TEST_P(MatMulRejects, LeavesOutputUntouched) {
    const MatMulDims dims = GetParam();
    // With zero inputs any product written would be 0, never Sentinel.
    std::array<double, 16> a{}, b{};
    std::array<double, 16> c;
    c.fill(Sentinel);
    EXPECT_EQ(MatMul(a.data(), b.data(), c.data(), dims.rowsA, dims.colsA, dims.rowsB, dims.colsB),
              -1);
    for (double value : c)
        EXPECT_EQ(value, Sentinel);
}

// Only 2x3 * 2x2 fails for unequal inner dimensions; the others have a dimension below 1.
INSTANTIATE_TEST_SUITE_P(Dimensions, MatMulRejects,
                         testing::Values(MatMulDims{0, 9, 9, 1}, MatMulDims{-1, 2, 2, 2},
                                         MatMulDims{2, 2, 0, 2}, MatMulDims{2, 2, 2, 0},
                                         MatMulDims{2, 3, 2, 2}, MatMulDims{2, 0, 0, 2}));

TEST(Transpose, NineByFourGivesColumnsAsRows) {
    std::array<double, 36> a;
    // All 36 values differ, so any misplaced element shows.
    for (int i = 0; i < 36; ++i)
        a[i] = i + 0.5;
    std::array<double, 36> b;
    b.fill(Sentinel);
    ASSERT_EQ(Transpose(a.data(), b.data(), 9, 4), 0);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(b[k * 9 + i], a[i * 4 + k]) << "row " << k << ", column " << i;
}

TEST(Transpose, RejectsEmptyDimensions) {
    const std::array<double, 4> a = {1, 2, 3, 4};
    for (auto [rows, cols] : {std::pair{9, 0}, std::pair{0, 9}, std::pair{-2, 2}}) {
        std::array<double, 4> b;
        b.fill(Sentinel);
        EXPECT_EQ(Transpose(a.data(), b.data(), rows, cols), -1);
        for (double value : b)
            EXPECT_EQ(value, Sentinel);
    }
}

} // namespace
