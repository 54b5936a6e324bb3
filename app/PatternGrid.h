#ifndef APP_PATTERNGRID_H
#define APP_PATTERNGRID_H

#include "Controls.h"
#include "FormLayout.h"
#include "FormState.h"

#include <array>

// A grid of the form: its nine edit boxes, box 1 to 9 row by row.
using PatternGrid = std::array<TEdit*, PixelCount>;

// Box number (1 to 9, row by row on screen) read into each pattern slot: the
// slots run down the grid column by column, slot = 3 * column + row.
constexpr std::array<int, PixelCount> SlotBox = {1, 4, 7, 2, 5, 8, 3, 6, 9};

// A grid value is a grey level from 0 to 255, both included.
constexpr bool IsGreyLevel(double value) {
    return value >= 0.0 && value <= 255.0;
}

// The grey an accepted value paints its box: red = green = blue = the value
// truncated.
constexpr Rgb GreyOf(double value) {
    const int level = static_cast<int>(value);
    return {level, level, level};
}

#endif
