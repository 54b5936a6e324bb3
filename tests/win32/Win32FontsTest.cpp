// Which faces the form's fonts come in.
#include "BitmapSansSerif.h"
#include "FormDescription.h"

#include "win32/Fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The first family that serves, for what each system has: Windows' outline
// face of "MS Sans Serif" comes right after it, before the form's others.
TEST(Win32Fonts, FamiliesAreTriedInTheFormsOrderWithTheOutlineFaceSecond) {
    const std::vector<std::wstring> families = FaceFamilies(FormDescription::Form);
    const std::pair<std::set<std::wstring>, const wchar_t*> cases[] = {
        {{L"MS Sans Serif", L"Microsoft Sans Serif", L"Liberation Sans", L"Arial", L"DejaVu Sans"},
         L"MS Sans Serif"}, // Windows where the bitmap face draws every height
        {{L"Microsoft Sans Serif", L"Liberation Sans", L"Arial", L"DejaVu Sans"},
         L"Microsoft Sans Serif"}, // Windows at a higher DPI
        {{L"DejaVu Sans", L"Arial", L"Liberation Sans"}, L"Liberation Sans"}, // Linux
        {{L"DejaVu Sans", L"Arial"}, L"Arial"},
        {{L"DejaVu Sans"}, L"DejaVu Sans"},
        {{L"Tahoma"}, nullptr},
    };
    for (const auto& [serving, expected] : cases) {
        const std::wstring* first =
            FirstFace(families, [&](const std::wstring& family) { return serving.count(family); });
        EXPECT_EQ(first ? *first : L"(none)", expected ? expected : L"(none)");
    }
    EXPECT_EQ(families.size(), FormDescription::Form.fontFamilies.size() + 1);
}

// Wine has neither Windows' outline "Microsoft Sans Serif" nor its Korean
// faces: here the form falls back to Liberation Sans, and Korean text to
// NanumGothic.
TEST(Win32Fonts, BitmapFaceServesOnlyTheScalesWhereItDrawsEveryHeight) {
    const BitmapSansSerif windowsOwn;
    ASSERT_TRUE(windowsOwn.installed);
    FontCache at96(FormDescription::Layout, Dpi{96});
    EXPECT_EQ(FaceOf(at96.Get({11, false})), L"MS Sans Serif");
    EXPECT_EQ(FaceOf(at96.Get({13, true})), L"MS Sans Serif");
    // At 120 dpi it draws the 13-pixel labels' 16 pixels but not the 14 of
    // the 11-pixel text; at a higher DPI it would draw smaller than asked.
    for (UINT dpi : {120u, 144u, 168u, 192u}) {
        FontCache fonts(FormDescription::Layout, Dpi{dpi});
        EXPECT_EQ(fonts.Face(), L"Liberation Sans") << dpi;
        EXPECT_EQ(FaceOf(fonts.Get({11, false})), L"Liberation Sans") << dpi;
        EXPECT_EQ(FaceOf(fonts.Get({13, true})), L"Liberation Sans") << dpi;
    }
}

TEST(Win32Fonts, KoreanTextTakesAFaceWithItsGlyphs) {
    const BitmapSansSerif windowsOwn; // reports glyphs for Hangul that it draws as boxes
    ASSERT_TRUE(windowsOwn.installed);
    for (UINT dpi : {96u, 144u}) {
        FontCache fonts(FormDescription::Layout, Dpi{dpi});
        SCOPED_TRACE(dpi);
        for (const wchar_t* korean :
             {L"Hint : x1 ~ x4 Edit\ubc15\uc2a4\uc5d0", L"\uff11\uff12", L"\ud55c"})
            EXPECT_EQ(FaceOf(fonts.ForText({11, true}, korean)), L"NanumGothic");
        for (const wchar_t* western : {L"Eigen Roof =142", L"33,5", L""})
            EXPECT_EQ(fonts.ForText({11, true}, western), fonts.Get({11, true}));
    }
}

} // namespace
