#ifndef TESTS_PATTERNS_H
#define TESTS_PATTERNS_H

#include "FormState.h"

#include <array>

// Grids as they stand on screen, boxes 1 to 9 row by row, and their pattern
// vectors, which run down the grid column by column.
using ScreenGrid = std::array<double, 9>;

inline Pattern SlotOrder(const ScreenGrid& boxes) {
    constexpr std::array<int, 9> boxOfSlot = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    Pattern p{};
    for (int s = 0; s < 9; ++s)
        p[s] = boxes[boxOfSlot[s] - 1];
    return p;
}

// The default texts of the window's grids.
constexpr ScreenGrid DefaultX1 = {225, 251, 0, 229, 33, 255, 48, 238, 217};
constexpr ScreenGrid DefaultX2 = {10, 255, 17, 219, 18, 255, 24, 247, 2};
constexpr ScreenGrid DefaultX3 = {196, 232, 243, 35, 59, 57, 234, 244, 226};
constexpr ScreenGrid DefaultX4 = {255, 255, 249, 223, 0, 255, 224, 255, 235};
constexpr ScreenGrid DefaultY = {20, 244, 44, 246, 21, 244, 4, 255, 2};

// The four training grids, x1 to x4.
using PatternSet = std::array<ScreenGrid, 4>;

constexpr PatternSet DefaultPatterns = {DefaultX1, DefaultX2, DefaultX3, DefaultX4};

// Random grey levels that keep Jacobi busy in every kind of sweep. Counted
// with a scratch copy of linalg/Jacobi.cpp that tallied rotations and zeroed
// elements per sweep: 29, 24 and 15 rotations in the three threshold sweeps,
// 36 in sweep 4 and 101 in sweeps 5 to 9, which also zeroed 37 negligible
// elements. Its three large eigenvalues (about 104714, 22964 and 39849) emerge
// at indices 3, 4 and 5, out of magnitude order, so the sort moves the kept
// columns; the default patterns rotate in every kind of sweep as well (18, 14,
// 10; 36; 64) but leave theirs at indices 0 to 2, already in order.
constexpr PatternSet SweepingPatterns = {{
    {106, 255, 184, 238, 0, 32, 77, 255, 37},
    {60, 23, 101, 47, 99, 88, 171, 101, 239},
    {137, 216, 107, 80, 175, 134, 52, 113, 224},
    {58, 7, 136, 171, 233, 106, 117, 143, 110},
}};
constexpr int SweepingRotations = 205;

#endif
