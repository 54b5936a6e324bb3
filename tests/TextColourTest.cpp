/*
 * Checks that TextColour picks black or white for enabled text and a grey of lower but still
 * readable contrast for disabled text, first by contrast limits and then against the rows of
 * DimmedText.
 */
#include "TextColour.h"
#include "DimmedText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

Rgb Grey(int level) {
    return {level, level, level};
}

TEST(TextColour, ReadableOnEveryGreyAndDimmedWhenDisabled) {
    // 127 and 128 sit on either side of the switch from white text to black.
    for (int level : {0, 64, 127, 128, 200, 255}) {
        const Rgb box = Grey(level);
        const Rgb enabled = TextColour(box, true);
        const Rgb disabled = TextColour(box, false);
        EXPECT_EQ(enabled, Grey(level < 128 ? 255 : 0)) << level;
        EXPECT_GE(Contrast(box, enabled), 4.0) << level;
        EXPECT_GE(Contrast(box, disabled), 3.0) << level;
        EXPECT_LE(Contrast(box, disabled), Contrast(box, enabled) / 1.3) << level;
        EXPECT_GE(std::abs(enabled.red - disabled.red), 24) << level;
        EXPECT_EQ(disabled.red, disabled.green);
        EXPECT_EQ(disabled.red, disabled.blue);
    }
    // The two ends of the contrast scale: (1 + 0.05) / (0 + 0.05) is 21, and equal colours give 1.
    EXPECT_DOUBLE_EQ(Contrast(Grey(0), Grey(255)), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(Grey(77), Grey(77)), 1.0);
    // Green weighs most in luminance: black on pure green, white on pure blue.
    EXPECT_EQ(TextColour({0, 255, 0}, true), Grey(0));
    EXPECT_EQ(TextColour({0, 0, 255}, true), Grey(255));
}

TEST(TextColour, DimmedGreyIsTheOneWorkedOutApart) {
    for (const DimmedTextRow& row : DimmedText)
        EXPECT_EQ(TextColour(Grey(row.box), false), Grey(row.text)) << row.box;
}

} // namespace
