// Which faces the form's fonts come in.
#include "BitmapSansSerif.h"
#include "FormDescription.h"

#include "win32/Fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Win32Fonts, BitmapFaceServesOnlyTheHeightsItDraws) {
    const BitmapSansSerif windowsOwn;
    ASSERT_TRUE(windowsOwn.installed);
    FontCache at96(FormDescription::Layout, Dpi{96});
    EXPECT_EQ(FaceOf(at96.Get({11, false})), L"MS Sans Serif");
    EXPECT_EQ(FaceOf(at96.Get({13, true})), L"MS Sans Serif");
    // At a higher DPI it would draw its largest height, smaller than asked.
    for (UINT dpi : {144u, 192u}) {
        FontCache fonts(FormDescription::Layout, Dpi{dpi});
        EXPECT_EQ(FaceOf(fonts.Get({11, false})), L"Liberation Sans") << dpi;
        EXPECT_EQ(FaceOf(fonts.Get({13, true})), L"Liberation Sans") << dpi;
    }
}

TEST(Win32Fonts, KoreanTextTakesAFaceWithItsGlyphs) {
    FontCache fonts(FormDescription::Layout, Dpi{96});
    EXPECT_EQ(FaceOf(fonts.ForText({11, true}, L"Hint : x1 ~ x4 Edit\ubc15\uc2a4\uc5d0")),
              L"NanumGothic");
    EXPECT_EQ(fonts.ForText({11, true}, L"Eigen Roof =142"), fonts.Get({11, true}));
    EXPECT_EQ(fonts.ForText({11, true}, L""), fonts.Get({11, true}));
}

} // namespace
