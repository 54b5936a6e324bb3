#ifndef APP_FORMDESCRIPTION_H
#define APP_FORMDESCRIPTION_H

// The form description: every position, size, caption, default text, font,
// colour, initial state and tab place of the window, in one place. Positions
// are in logical pixels relative to the client area.

#include "FormLayout.h"

#include <array>

namespace FormDescription {

constexpr Rgb Teal = {0, 128, 128};
// Korean input, which Windows offers as the keyboard layouts of the Korean
// language.
constexpr BoxSpec Box = {25, 21, 30, "한국어 입력 시스템 (IME 2000)"};

// Where "MS Sans Serif" is missing, Liberation Sans has its widths, so "255"
// still fits a box.
constexpr FormSpec Form = {"PCA Test",
                           419,
                           522,
                           {"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"},
                           {11, false}};

constexpr std::array<LabelSpec, 12> Labels = {{
    {"Label1", 48, 36, "x1", {13, true}, false},
    {"Label2", 150, 36, "x2", {13, true}, false},
    {"Label3", 252, 36, "x3", {13, true}, false},
    {"Label4", 354, 36, "x4", {13, true}, false},
    {"LblX1", 30, 150, "", {11, false}, false},
    {"LblX2", 144, 150, "", {11, false}, false},
    {"LblX3", 246, 150, "", {11, false}, false},
    {"LblX4", 348, 150, "", {11, false}, false},
    {"Label6", 15, 182, "Hint : x1 ~ x4 Edit박스에 숫자를 입력하여 변경 가능함", {11, true}, true},
    {"LblRoof", 313, 241, "", {11, true}, false},
    {"Label5", 184, 286, "Input", {13, true}, false},
    {"Label7", 69, 402, "Hint : Input Edit박스에 숫자를 입력하여 변경 가능함", {11, true}, true},
}};

constexpr std::array<ButtonSpec, 5> Buttons = {{
    {"BtnNew", 138, 8, 127, 25, "New", true},
    {"BtnInit", 95, 200, 211, 37, "1. Initial Variables", false},
    {"BtnPCA", 95, 244, 211, 37, "2. Calulate PCA", false},
    {"BtnInput", 95, 421, 211, 37, "3. Pattern ", false},
    {"BtnDistance", 95, 475, 211, 37, "4. Distance", false},
}};

constexpr std::array<GridSpec, 5> Grids = {{
    {"EditX1", "x1", 12, 60, true, {"225", "251", "0", "229", "33", "255", "48", "238", "217"}},
    {"EditX2", "x2", 114, 60, true, {"10", "255", "17", "219", "18", "255", "24", "247", "2"}},
    {"EditX3", "x3", 216, 60, true, {"196", "232", "243", "35", "59", "57", "234", "244", "226"}},
    {"EditX4", "x4", 318, 60, true, {"255", "255", "249", "223", "0", "255", "224", "255", "235"}},
    {"EditY", "Input", 157, 310, false, {"20", "244", "44", "246", "21", "244", "4", "255", "2"}},
}};

constexpr ShapeSpec Marker = {"Shape1", 340, 167, 49, 13, {255, 0, 128}, false};

// Left edge of the marker under each training pattern's grid.
constexpr std::array<int, 4> MarkerLefts = {30, 130, 230, 340};

// Tab chain by control name: "EditX1" stands for its nine boxes in box order.
constexpr std::array<const char*, 10> TabOrder = {"EditX1",  "EditX2",     "EditX3", "EditX4",
                                                  "BtnInit", "BtnNew",     "BtnPCA", "BtnInput",
                                                  "EditY",   "BtnDistance"};

constexpr FormLayout Layout = {Form, Teal, Labels, Buttons, Box, Grids, Marker, TabOrder};

} // namespace FormDescription

#endif
