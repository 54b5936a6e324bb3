#include "SortEigen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Column j of the n x n matrix gets the values j*10 + row, so every column is
// recognisable after the sort.
std::vector<double> LabelledColumns(int n) {
    std::vector<double> v(n * n);
    for (int r = 0; r < n; ++r)
        for (int j = 0; j < n; ++j)
            v[r * n + j] = j * 10 + r;
    return v;
}

struct SortCase {
    std::vector<double> d;
    std::vector<double> sorted;
    std::vector<int> columnOrder; // original column found at each position
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.d);
}

class SortEigenCases : public testing::TestWithParam<SortCase> {};

TEST_P(SortEigenCases, OrdersByMagnitudeAndMovesColumns) {
    const SortCase& c = GetParam();
    const int n = static_cast<int>(c.d.size());
    std::vector<double> d = c.d;
    std::vector<double> v = LabelledColumns(n);
    SortEigen(d.data(), v.data(), n);
    EXPECT_EQ(d, c.sorted);
    for (int r = 0; r < n; ++r)
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(v[r * n + j], c.columnOrder[j] * 10 + r) << "row " << r << ", column " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortEigenCases,
    testing::Values(SortCase{{5, -5}, {-5, 5}, {1, 0}},        // tie: the higher index wins
                    SortCase{{2, 9, 4}, {9, 4, 2}, {1, 2, 0}}, // via (9, 2, 4)
                    SortCase{{-8, 3, 1, 0}, {-8, 3, 1, 0}, {0, 1, 2, 3}}, // already sorted
                    SortCase{{1e-11, -3e-11, 7}, {7, -3e-11, 1e-11}, {2, 1, 0}},
                    SortCase{{42}, {42}, {0}}));

} // namespace
