#ifndef TESTS_LAYOUTTABLE_H
#define TESTS_LAYOUTTABLE_H

#include "Patterns.h"

#include <array>

// The window's tables, written out here rather than taken from the program's
// form description, so that a changed entry there shows.
struct LabelRow {
    const char* name;
    int left, top;
    const char* caption;
    int pixels; // font height
    bool bold, teal;
};

inline const std::array<LabelRow, 12> Labels = {{
    {"Label1", 48, 36, "x1", 13, true, false},
    {"Label2", 150, 36, "x2", 13, true, false},
    {"Label3", 252, 36, "x3", 13, true, false},
    {"Label4", 354, 36, "x4", 13, true, false},
    {"LblX1", 30, 150, "", 11, false, false},
    {"LblX2", 144, 150, "", 11, false, false},
    {"LblX3", 246, 150, "", 11, false, false},
    {"LblX4", 348, 150, "", 11, false, false},
    {"Label6", 15, 182, "Hint : x1 ~ x4 Edit박스에 숫자를 입력하여 변경 가능함", 11, true, true},
    {"LblRoof", 313, 241, "", 11, true, false},
    {"Label5", 184, 286, "Input", 13, true, false},
    {"Label7", 69, 402, "Hint : Input Edit박스에 숫자를 입력하여 변경 가능함", 11, true, true},
}};

struct ButtonRow {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool enabled;
};

inline const std::array<ButtonRow, 5> Buttons = {{
    {"BtnNew", 138, 8, 127, 25, "New", true},
    {"BtnInit", 95, 200, 211, 37, "1. Initial Variables", false},
    {"BtnPCA", 95, 244, 211, 37, "2. Calulate PCA", false},
    {"BtnInput", 95, 421, 211, 37, "3. Pattern ", false},
    {"BtnDistance", 95, 475, 211, 37, "4. Distance", false},
}};

// Nine boxes of 25 x 21 each, 30 pixels apart in both directions.
struct GridRow {
    const char* name;
    int left;                // of the first column
    std::array<int, 3> tops; // of the rows
    bool enabled;
    ScreenGrid defaults; // the default texts, read as numbers
};

inline const std::array<GridRow, 5> Grids = {{
    {"EditX1", 12, {60, 90, 120}, true, DefaultX1},
    {"EditX2", 114, {60, 90, 120}, true, DefaultX2},
    {"EditX3", 216, {60, 90, 120}, true, DefaultX3},
    {"EditX4", 318, {60, 90, 120}, true, DefaultX4},
    {"EditY", 157, {310, 340, 370}, false, DefaultY},
}};

// The marker: left, top, size and fill; it starts hidden.
struct MarkerRow {
    int left, top, width, height;
    int red, green, blue;
};
inline constexpr MarkerRow Marker = {340, 167, 49, 13, 255, 0, 128};

#endif
