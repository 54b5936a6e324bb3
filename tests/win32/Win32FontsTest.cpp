// Which faces the form's fonts come in. Windows has "MS Sans Serif", a bitmap
// face drawn at a few heights; Wine's own is added here for this program.
#include "FormDescription.h"

#include "win32/Fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring FaceOf(HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return face;
}

class BitmapSansSerif : public testing::Test {
protected:
    void SetUp() override { ASSERT_GT(AddFontResourceExW(File, FR_PRIVATE, nullptr), 0); }
    void TearDown() override { RemoveFontResourceExW(File, FR_PRIVATE, nullptr); }

    static constexpr const wchar_t* File = WINE_FONTS_DIR L"/sserife.fon";
};

TEST_F(BitmapSansSerif, ServesOnlyTheHeightsItDraws) {
    FontCache at96(FormDescription::Form, Dpi{96});
    EXPECT_EQ(FaceOf(at96.Get({11, false})), L"MS Sans Serif");
    EXPECT_EQ(FaceOf(at96.Get({13, true})), L"MS Sans Serif");
    // At a higher DPI it would draw its largest height, smaller than asked.
    for (UINT dpi : {144u, 192u}) {
        FontCache fonts(FormDescription::Form, Dpi{dpi});
        EXPECT_EQ(FaceOf(fonts.Get({11, false})), L"Liberation Sans") << dpi;
        EXPECT_EQ(FaceOf(fonts.Get({13, true})), L"Liberation Sans") << dpi;
    }
}

TEST(Win32Fonts, KoreanTextTakesAFaceWithItsGlyphs) {
    FontCache fonts(FormDescription::Form, Dpi{96});
    EXPECT_EQ(FaceOf(fonts.ForText({11, true}, L"Hint : x1 ~ x4 Edit\ubc15\uc2a4\uc5d0")),
              L"NanumGothic");
    EXPECT_EQ(fonts.ForText({11, true}, L"Eigen Roof =142"), fonts.Get({11, true}));
    EXPECT_EQ(fonts.ForText({11, true}, L""), fonts.Get({11, true}));
}

} // namespace
