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

#endif
