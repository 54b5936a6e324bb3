// The Win32 window as the window tables lay it out, at the DPI the window
// has: every control in place, in its font, nothing clipped.
#include "BitmapSansSerif.h"
#include "LayoutTable.h"
#include "Pixels.h"
#include "Win32FormTest.h"

#include "TextColour.h"

#include <uxtheme.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

HFONT FontHandleOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

// The size of a control's text in the control's own font.
SIZE TextExtent(HWND control, const std::wstring& text) {
    const HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return extent;
}

RECT ClientOf(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    return client;
}

class Win32Layout : public Win32FormTest {
protected:
    RECT Scaled(int left, int top, int width, int height) const {
        return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
    }
    int Px(int formPixels) const { return MulDiv(formPixels, static_cast<int>(dpi), 96); }

    // Every label with its text, the widest grey level in every box.
    void ShowWidestTexts() const {
        FullRun();
        for (const GridRow& row : Grids)
            for (int b = 1; b <= 9; ++b)
                SetWindowTextW(Box(row.name, b), L"255");
    }
    // Every control where the tables put it at `dpi`, and every text whole.
    void ExpectLaidOut() const;
    void ExpectNothingClipped() const;

    UINT dpi = 0;

public:
    HWND LabelHandle(const char* name) const { return Handle(name); }

protected:
    void SetUp() override {
        Win32FormTest::SetUp();
        dpi = Dpi();
    }
};

void Win32Layout::ExpectLaidOut() const {
    const RECT client = ClientOf(window);
    EXPECT_EQ(client.right, Px(419));
    EXPECT_EQ(client.bottom, Px(522));

    for (const LabelRow& row : Labels) {
        SCOPED_TRACE(row.name);
        const HWND label = Handle(row.name);
        const RECT place = PlaceIn(window, label);
        EXPECT_EQ(place.left, Px(row.left));
        EXPECT_EQ(place.top, Px(row.top));
        const LOGFONTW font = FontOf(label);
        EXPECT_EQ(font.lfHeight, -Px(row.pixels));
        EXPECT_EQ(font.lfWeight, row.bold ? FW_BOLD : FW_NORMAL);
        EXPECT_TRUE(IsWindowVisible(label));
    }
    // A control whose middle another one covers cannot be clicked there.
    auto expectPlace = [this](HWND control, RECT expected) {
        const RECT place = PlaceIn(window, control);
        EXPECT_TRUE(EqualRect(&place, &expected))
            << place.left << "," << place.top << " " << place.right - place.left << "x"
            << place.bottom - place.top;
        const POINT middle{(expected.left + expected.right) / 2,
                           (expected.top + expected.bottom) / 2};
        EXPECT_EQ(ChildWindowFromPointEx(window, middle, CWP_SKIPINVISIBLE), control);
        EXPECT_EQ(FontOf(control).lfHeight, -Px(11));
        EXPECT_EQ(FontOf(control).lfWeight, FW_NORMAL);
    };
    for (const ButtonRow& row : Buttons) {
        SCOPED_TRACE(row.name);
        expectPlace(Handle(row.name), Scaled(row.left, row.top, row.width, row.height));
    }
    // One face for the form's text at this DPI: only the hints take the
    // Korean one, for their Hangul, and bold labels a face whose bold shows
    // where this one's does not (BoldLabelsAreBold).
    const std::wstring face = FaceOf(FontHandleOf(Handle("BtnNew")));
    for (const LabelRow& row : Labels)
        if (!row.bold) {
            EXPECT_EQ(FaceOf(FontHandleOf(Handle(row.name))), face) << row.name;
        }
    for (const ButtonRow& row : Buttons)
        EXPECT_EQ(FaceOf(FontHandleOf(Handle(row.name))), face) << row.name;
    for (const GridRow& row : Grids)
        EXPECT_EQ(FaceOf(FontHandleOf(Box(row.name, 1))), face) << row.name;
    for (const GridRow& row : Grids)
        for (int b = 1; b <= 9; ++b) {
            SCOPED_TRACE(std::string(row.name) + "_" + std::to_string(b));
            expectPlace(Box(row.name, b),
                        Scaled(row.left + (b - 1) % 3 * 30, row.tops[(b - 1) / 3], 25, 21));
        }
}

void Win32Layout::ExpectNothingClipped() const {
    const RECT client = ClientOf(window);
    for (const LabelRow& row : Labels) {
        const HWND label = Handle(row.name);
        const std::wstring text = ToUtf16(TextOf(label));
        SCOPED_TRACE(TextOf(label));
        const SIZE extent = TextExtent(label, text);
        const RECT own = ClientOf(label);
        EXPECT_LE(extent.cx, own.right);
        EXPECT_LE(extent.cy, own.bottom);
        EXPECT_LE(PlaceIn(window, label).right, client.right);
    }
    for (const ButtonRow& row : Buttons) {
        const HWND button = Handle(row.name);
        SCOPED_TRACE(row.name);
        // Room for the frame and the focus rectangle on either side.
        const SIZE extent = TextExtent(button, ToUtf16(row.caption));
        const RECT own = ClientOf(button);
        EXPECT_LE(extent.cx + Px(8), own.right);
        EXPECT_LE(extent.cy + Px(4), own.bottom);
    }
    // The widest grey level and a decimal as wide in every box, with the
    // caret after them: the edit scrolls a text that leaves the caret no room
    // in its formatting rectangle, which hides a digit. Not the decimal at
    // 120 dpi: there Wine's edit, which keeps a pixel free on either side of
    // its text even with no margins, has 27 pixels for the 28 of "33,5" in
    // the 14-pixel face.
    const std::vector<const wchar_t*> widest =
        dpi == 120 ? std::vector{L"255"} : std::vector{L"255", L"33,5"};
    for (const GridRow& row : Grids)
        for (int b = 1; b <= 9; ++b) {
            const HWND box = Box(row.name, b);
            const std::wstring shown = ToUtf16(TextOf(box));
            RECT text{};
            SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
            for (const wchar_t* wide : widest) {
                SCOPED_TRACE(ToUtf8(wide));
                SetWindowTextW(box, wide);
                SendMessageW(box, EM_SETSEL, wcslen(wide), wcslen(wide));
                const SIZE extent = TextExtent(box, wide);
                EXPECT_LE(extent.cx, text.right - text.left);
                EXPECT_LE(extent.cy, text.bottom - text.top);
                const auto first = SendMessageW(box, EM_POSFROMCHAR, 0, 0);
                EXPECT_EQ(static_cast<short>(LOWORD(first)), text.left);
            }
            SetWindowTextW(box, shown.c_str());
            const RECT own = ClientOf(box);
            EXPECT_LE(text.right, own.right);
            EXPECT_LE(text.bottom, own.bottom);
        }
}

// The DPI that the run was started for, as the prefix gave it to the program.
TEST(Win32Dpi, IsTheOneThisRunIsFor) {
    const char* expected = std::getenv("PCA_TEST_DPI");
    if (!expected)
        GTEST_SKIP() << "PCA_TEST_DPI is not set";
    EXPECT_EQ(GetDpiForSystem(), static_cast<UINT>(std::atoi(expected)));
}

TEST_F(Win32Layout, ControlsStandWhereTheWindowTablesPutThem) {
    EXPECT_EQ(TextOf(window), "PCA Test");
    ExpectLaidOut();
    for (const LabelRow& row : Labels)
        EXPECT_EQ(TextOf(Handle(row.name)), row.caption) << row.name;
    for (const ButtonRow& row : Buttons) {
        EXPECT_EQ(TextOf(Handle(row.name)), row.caption);
        EXPECT_EQ(IsWindowEnabled(Handle(row.name)) != FALSE, row.enabled) << row.name;
    }
    for (const GridRow& row : Grids)
        for (int b = 1; b <= 9; ++b) {
            EXPECT_EQ(TextOf(Box(row.name, b)), IntToStr(static_cast<int>(row.defaults[b - 1])));
            EXPECT_EQ(IsWindowEnabled(Box(row.name, b)) != FALSE, row.enabled);
        }
    const HWND marker = Handle("Shape1");
    const RECT place = PlaceIn(window, marker);
    const RECT expected = Scaled(Marker.left, Marker.top, Marker.width, Marker.height);
    EXPECT_TRUE(EqualRect(&place, &expected));
    EXPECT_FALSE(IsWindowVisible(marker));
}

TEST_F(Win32Layout, NothingIsClippedAtThisDpi) {
    ShowWidestTexts();
    ExpectNothingClipped();
}

// Windows sends WM_DPICHANGED when the window moves to a monitor of another
// DPI, with the place it suggests there.
TEST_F(Win32Layout, ChangeOfDpiLaysEverythingOutAgain) {
    FullRun();
    const UINT original = dpi;
    // Asked for its size at a DPI, the window gives the frame Windows makes
    // at that DPI around the form's client area, exactly.
    auto frameAt = [this](UINT at) {
        RECT frame{0, 0, MulDiv(419, static_cast<int>(at), 96),
                   MulDiv(522, static_cast<int>(at), 96)};
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                                 FALSE, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                                 at);
        return SIZE{frame.right - frame.left, frame.bottom - frame.top};
    };
    for (UINT next : {original == 96 ? 144u : 96u, original}) {
        SIZE scaled{};
        ASSERT_TRUE(
            SendMessageW(window, WM_GETDPISCALEDSIZE, next, reinterpret_cast<LPARAM>(&scaled)));
        const SIZE expected = frameAt(next);
        EXPECT_EQ(scaled.cx, expected.cx);
        EXPECT_EQ(scaled.cy, expected.cy);
        dpi = next;
        RECT suggested{};
        GetWindowRect(window, &suggested);
        suggested.right = suggested.left + scaled.cx;
        suggested.bottom = suggested.top + scaled.cy;
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next),
                     reinterpret_cast<LPARAM>(&suggested));
        Pump();
        SCOPED_TRACE(next);
        ExpectLaidOut();
        ExpectNothingClipped();
        RECT frame{};
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, suggested.left);
        EXPECT_EQ(frame.top, suggested.top);
        EXPECT_EQ(PlaceIn(window, Handle("Shape1")).left, Px(130)); // under x2
    }
}

// The caption's small icon and Alt+Tab's large one, each loaded in the size
// that the window's DPI asks for, again after a change of DPI; the old ones
// freed.
TEST_F(Win32Layout, IconsComeInTheSizesOfTheWindowsDpi) {
    auto width = [](HICON icon) {
        ICONINFO info{};
        if (!GetIconInfo(icon, &info))
            return 0;
        BITMAP image{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof image, &image);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return static_cast<int>(image.bmWidth);
    };
    auto icon = [this](WPARAM which) {
        return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    };
    std::vector<HICON> before;
    for (UINT next : {dpi, dpi == 96 ? 192u : 96u}) {
        if (next != dpi) {
            RECT suggested{};
            GetWindowRect(window, &suggested);
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next),
                         reinterpret_cast<LPARAM>(&suggested));
        }
        SCOPED_TRACE(next);
        const int small = GetSystemMetricsForDpi(SM_CXSMICON, next);
        const int large = GetSystemMetricsForDpi(SM_CXICON, next);
        EXPECT_EQ(width(icon(ICON_SMALL)), small);
        EXPECT_EQ(width(icon(ICON_BIG)), large);
        ExpectToolsDrawing(SampleIcon(icon(ICON_BIG), large));
        for (HICON old : before)
            EXPECT_EQ(width(old), 0); // destroyed
        before = {icon(ICON_SMALL), icon(ICON_BIG)};
    }
}

// The ink across the stroke of an "l" drawn black on white in `font`, in
// whole pixels, a mean of the rows just above the baseline: a bold that
// shows draws it at least half a pixel wider than the regular face of the
// same family and height.
double StrokeOfL(const LOGFONTW& font) {
    const HFONT made = CreateFontIndirectW(&font);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const int size = 4 * std::abs(font.lfHeight);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ previousFont = SelectObject(dc, made);
    const RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, size / 4, 0, L"l", 1);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    double ink = 0;
    const int rows = metrics.tmAscent * 3 / 8;
    for (int y = metrics.tmAscent / 2; y < metrics.tmAscent / 2 + rows; ++y)
        for (int x = 0; x < size; ++x)
            ink += (255 - GetGValue(GetPixel(dc, x, y))) / 255.0 / rows;
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    DeleteObject(made);
    return ink;
}

void ExpectBoldLabelsBold(const Win32Layout& test) {
    for (const LabelRow& row : Labels)
        if (row.bold) {
            LOGFONTW font = FontOf(test.LabelHandle(row.name));
            const double bold = StrokeOfL(font);
            font.lfWeight = FW_NORMAL;
            const double regular = StrokeOfL(font);
            EXPECT_GE(bold, regular + 0.5) << row.name << " in " << ToUtf8(font.lfFaceName);
        }
}

TEST_F(Win32Layout, BoldLabelsAreBold) {
    ExpectBoldLabelsBold(*this);
}

// The form in the face it names, which Windows has.
class Win32LayoutInBitmapSansSerif : public Win32Layout {
protected:
    void SetUp() override {
        ASSERT_TRUE(windowsOwn.installed);
        Win32Layout::SetUp();
    }

    BitmapSansSerif windowsOwn;
};

TEST_F(Win32LayoutInBitmapSansSerif, BoldLabelsAreBold) {
    ExpectBoldLabelsBold(*this);
}

TEST_F(Win32LayoutInBitmapSansSerif, NothingIsClippedAtThisDpi) {
    // At another DPI the face would draw smaller than asked, and is not taken.
    if (dpi == 96) {
        for (const char* name : {"BtnNew", "EditX1_1", "Label1"}) {
            const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(name), WM_GETFONT, 0, 0));
            EXPECT_EQ(FaceOf(font), L"MS Sans Serif") << name;
        }
    }
    ShowWidestTexts();
    ExpectLaidOut();
    ExpectNothingClipped();
}

TEST_F(Win32Layout, HintsHaveKoreanGlyphs) {
    for (const char* name : {"Label6", "Label7"}) {
        const HWND hint = Handle(name);
        const std::wstring text = ToUtf16(TextOf(hint));
        std::vector<WORD> glyphs(text.size());
        const HDC dc = GetDC(hint);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hint, WM_GETFONT, 0, 0)));
        ASSERT_EQ(GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                   GGI_MARK_NONEXISTING_GLYPHS),
                  text.size());
        SelectObject(dc, previous);
        ReleaseDC(hint, dc);
        for (std::size_t i = 0; i < text.size(); ++i)
            EXPECT_NE(glyphs[i], 0xffff) << name << " character " << i;
    }
}

TEST_F(Win32Layout, WindowIsAFixedDialogCentredOnTheWorkArea) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT& work = monitor.rcWork;
    EXPECT_LE(std::abs(frame.left + frame.right - work.left - work.right), 1);
    EXPECT_LE(std::abs(frame.top + frame.bottom - work.top - work.bottom), 1);
}

// The visual styles of the common controls' version 6, which the manifest asks for.
TEST_F(Win32Layout, ControlsHaveVisualStyles) {
    for (const char* name : {"BtnNew", "EditX1_1"}) {
        const HTHEME theme = GetWindowTheme(Handle(name));
        EXPECT_NE(theme, nullptr) << name;
    }
}

// The form's windows are its controls and nothing else: no hidden helpers.
TEST_F(Win32Layout, FormHasNoWindowsBeyondItsControls) {
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    const std::size_t controls = Labels.size() + Buttons.size() + Grids.size() * 9 + 1;
    EXPECT_EQ(children.size(), controls);
    for (HWND child : children)
        EXPECT_NE(ChildWindow::Of(child), nullptr) << TextOf(child);
}

} // namespace
