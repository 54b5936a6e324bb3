// The workflow in the Win32 window, driven by clicks and typing: what each
// step leaves on screen, the files of each pattern set typed into the boxes,
// and errors that leave the program running.
#include "BitmapSansSerif.h"
#include "LayoutTable.h"
#include "PatternSets.h"
#include "Pixels.h"
#include "Win32FormTest.h"

#include "DimmedText.h"
#include "TextColour.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <vector>

void PrintTo(const NamedPatternSet& set, std::ostream* os) {
    *os << set.name;
}

namespace {

struct Step {
    const char* button; // clicked, or none for the state at start
    bool init, pca, input, distance, inputGrid, marker;
    const char* roof;
    const char* distances; // LblX1 to LblX4
};

const Step Steps[] = {
    {nullptr, false, false, false, false, false, false, "", "   "},
    {"BtnNew", true, false, false, false, false, false, "", "   "},
    {"BtnInit", true, true, false, false, false, false, "", "   "},
    {"BtnPCA", true, true, true, false, true, false, "Eigen Roof =142", "   "},
    {"BtnInput", true, true, true, true, true, false, "Eigen Roof =142", "   "},
    {"BtnDistance", true, true, true, true, true, true, "Eigen Roof =142", "518 27 633 631"},
    {"BtnNew", true, false, false, false, false, false, "", "518 27 633 631"},
};

TEST_F(Win32FormTest, EachStepLeavesTheControlsAsTheWorkflowSays) {
    auto enabled = [this](const std::string& name) { return IsWindowEnabled(Handle(name)) != 0; };
    for (const Step& step : Steps) {
        if (step.button)
            Click(step.button);
        SCOPED_TRACE(step.button ? step.button : "start");
        EXPECT_TRUE(enabled("BtnNew"));
        EXPECT_EQ(enabled("BtnInit"), step.init);
        EXPECT_EQ(enabled("BtnPCA"), step.pca);
        EXPECT_EQ(enabled("BtnInput"), step.input);
        EXPECT_EQ(enabled("BtnDistance"), step.distance);
        for (int b = 1; b <= 9; ++b) {
            EXPECT_TRUE(IsWindowEnabled(Box("EditX3", b)));
            EXPECT_EQ(IsWindowEnabled(Box("EditY", b)) != 0, step.inputGrid) << b;
        }
        EXPECT_EQ(IsWindowVisible(Handle("Shape1")) != 0, step.marker);
        EXPECT_EQ(TextOf(Handle("LblRoof")), step.roof);
        EXPECT_EQ(TextOf(Handle("LblX1")) + " " + TextOf(Handle("LblX2")) + " " +
                      TextOf(Handle("LblX3")) + " " + TextOf(Handle("LblX4")),
                  step.distances);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.errors.empty());
}

// The colours a control's parent gives it, asked as the control asks.
struct Colours {
    COLORREF background, text;
    HBRUSH brush;
    COLORREF fill; // the brush's
};

Colours ColoursOf(HWND form, HWND control, UINT message) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        form, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof fill, &fill);
    const Colours colours{GetBkColor(dc), GetTextColor(dc), brush, fill.lbColor};
    DeleteDC(dc);
    return colours;
}

COLORREF Grey(int level) {
    return RGB(level, level, level);
}

TEST_F(Win32FormTest, AcceptedBoxesArePaintedInTheirGrey) {
    Click("BtnNew");
    // The frame's line as the theme draws it around a box of its own colour.
    const WindowPixels unpainted(Box("EditX1", 1), true);
    const COLORREF frameLine = unpainted.At(0, unpainted.height / 2);
    ASSERT_NE(frameLine, unpainted.At(1, unpainted.height / 2));
    Click("BtnInit");
    for (const char* grid : {"EditX1", "EditX2", "EditX3", "EditX4"})
        for (int b = 1; b <= 9; ++b) {
            const HWND box = Box(grid, b);
            const int level = std::stoi(TextOf(box));
            SCOPED_TRACE(std::string(grid) + "_" + std::to_string(b));
            const Colours colours = ColoursOf(window, box, WM_CTLCOLOREDIT);
            EXPECT_EQ(colours.background, Grey(level));
            EXPECT_EQ(colours.fill, Grey(level));
            EXPECT_EQ(colours.text, Grey(level < 128 ? 255 : 0));
            // Inside the client area away from the text, up to the frame's line,
            // which the fill leaves as it is.
            const WindowPixels client(box), whole(box, true);
            EXPECT_EQ(client.At(0, client.height - 1), Grey(level));
            EXPECT_EQ(whole.At(1, whole.height / 2), Grey(level));
            EXPECT_EQ(whole.At(whole.width / 2, whole.height - 2), Grey(level));
            for (auto [x, y] : {std::pair{0, whole.height / 2},
                                {whole.width - 1, whole.height / 2},
                                {whole.width / 2, 0},
                                {whole.width / 2, whole.height - 1}})
                EXPECT_EQ(whole.At(x, y), frameLine) << x << "," << y;
        }
    // An enabled painted box draws its own text and selection: all of it
    // selected shows in the system's highlight.
    const HWND box = Box("EditX3", 5);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    Pump();
    RECT text{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const WindowPixels selected(box);
    EXPECT_EQ(selected.At(text.left, (text.top + text.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
    // One brush for each grey: the two boxes holding 255.
    EXPECT_EQ(ColoursOf(window, Box("EditX1", 6), WM_CTLCOLOREDIT).brush,
              ColoursOf(window, Box("EditX2", 2), WM_CTLCOLOREDIT).brush);
}

// Where a box draws its line of text, in the box's own window, frame
// included: the rows from the line's top to its bottom.
struct Line {
    int top, bottom, height;
};

Line LineOf(HWND box) {
    RECT frame{}, client{};
    GetWindowRect(box, &frame);
    GetClientRect(box, &client);
    MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const auto first = SendMessageW(box, EM_POSFROMCHAR, 0, 0);
    const HDC dc = GetDC(box);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    const int top = client.top - frame.top + static_cast<short>(HIWORD(first));
    return {top, top + metrics.tmHeight, frame.bottom - frame.top};
}

// As in the Linux window, a box's line sits in its middle, and so does its
// selection, which covers the whole line.
TEST_F(Win32FormTest, BoxTextAndSelectionAreCentredVertically) {
    FullRun();
    for (const GridRow& row : Grids)
        for (int b = 1; b <= 9; ++b) {
            const Line line = LineOf(Box(row.name, b));
            SCOPED_TRACE(std::string(row.name) + "_" + std::to_string(b));
            EXPECT_LE(std::abs(line.top - (line.height - line.bottom)), 1)
                << line.top << ".." << line.bottom << " of " << line.height;
        }
    for (const char* grid : {"EditX1", "EditY"}) { // painted, and the window's colour
        const HWND box = Box(grid, 2);
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        Pump();
        const WindowPixels whole(box, true);
        std::vector<int> rows;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x)
                if (whole.At(x, y) == GetSysColor(COLOR_HIGHLIGHT)) {
                    rows.push_back(y);
                    break;
                }
        ASSERT_FALSE(rows.empty()) << grid;
        const Line line = LineOf(box);
        EXPECT_EQ(rows.front(), line.top) << grid;
        EXPECT_EQ(rows.back() + 1, line.bottom) << grid;
        // Above and below the line, the box's own background.
        const COLORREF background = whole.At(whole.width / 2, (line.bottom + whole.height) / 2);
        EXPECT_EQ(whole.At(whole.width / 2, line.top / 2 + 1), background) << grid;
        EXPECT_NE(background, GetSysColor(COLOR_HIGHLIGHT)) << grid;
    }
}

// A text wider than the box scrolls it, by a character or by many; the next
// text that fits shows from its first character, whether typed over the long
// one or set.
TEST_F(Win32FormTest, TextThatFitsShowsFromItsStartAfterALongOne) {
    Click("BtnNew");
    const HWND box = Box("EditX2", 4);
    RECT shown{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    auto firstAt = [box] {
        return static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, 0, 0)));
    };
    for (const char* wide : {"2555", "25555", "123456789012345678901234567890"})
        for (const char* next : {"nan", "+5"}) {
            SCOPED_TRACE(std::string(wide) + " then " + next);
            Type(box, wide);
            ASSERT_LT(firstAt(), shown.left); // scrolled
            Type(box, next);
            EXPECT_EQ(firstAt(), shown.left);
            EXPECT_EQ(SelectionOf(box), Selection(std::strlen(next), std::strlen(next)));
            Type(box, wide);
            form->Window().Find<TEdit>(BoxName("EditX2", 4)).SetText(next);
            Pump();
            EXPECT_EQ(firstAt(), shown.left);
        }
}

// A disabled edit of Windows draws its text in the system's grey: a painted
// box does so on its own grey where that grey stays legible there (3:1),
// and in the dimmed grey of the form's rule where it would not.
TEST_F(Win32FormTest, DisabledPaintedBoxKeepsItsGreyAndGreysItsText) {
    FullRun();
    Type(Box("EditY", 3), "128");
    Click("BtnInput");
    Click("BtnNew"); // disables the input grid, painted by the run
    const COLORREF system = GetSysColor(COLOR_GRAYTEXT);
    const Rgb systemGrey{GetRValue(system), GetGValue(system), GetBValue(system)};
    bool systemGreyShown = false, dimmedShown = false;
    for (int b : {1, 2, 3, 5, 8}) { // greys 20, 244, 128, 21, 255
        const HWND box = Box("EditY", b);
        ASSERT_FALSE(IsWindowEnabled(box));
        const int level = std::stoi(TextOf(box));
        SCOPED_TRACE(level);
        const Rgb background{static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level),
                             static_cast<std::uint8_t>(level)};
        const bool legible = Contrast(systemGrey, background) >= 3;
        const COLORREF expected = legible ? system : Grey(DimmedTextOn(level));
        (legible ? systemGreyShown : dimmedShown) = true;
        const Colours colours = ColoursOf(window, box, WM_CTLCOLORSTATIC);
        EXPECT_EQ(colours.background, Grey(level));
        EXPECT_EQ(colours.text, expected);
        RECT text{};
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
        const WindowPixels disabled(box);
        EXPECT_EQ(disabled.At(0, disabled.height - 1), Grey(level));
        // Smoothed edges only blend the text towards the background.
        const int full = std::abs(GetGValue(expected) - level);
        const int disabledInk = disabled.StrongestInk(text, level);
        EXPECT_LE(disabledInk, full);
        EXPECT_GE(disabledInk, full * 8 / 10);
        EnableWindow(box, TRUE);
        Pump();
        EXPECT_GE(WindowPixels(box).StrongestInk(text, level), disabledInk + 24);
    }
    // Windows' grey (109) and Wine's (166) are each legible on some of these
    // greys and not on others.
    EXPECT_TRUE(systemGreyShown && dimmedShown);
}

TEST_F(Win32FormTest, MarkerIsAPinkRectangleWithABlackOutlineUnderTheNearest) {
    FullRun(); // the default input is nearest to x2
    const HWND marker = Handle("Shape1");
    const RECT place = PlaceIn(window, marker);
    EXPECT_EQ(place.left, Scaled(130));
    EXPECT_EQ(place.top, Scaled(167));
    EXPECT_EQ(place.right - place.left, Scaled(49));
    EXPECT_EQ(place.bottom - place.top, Scaled(13));
    const WindowPixels pixels(marker);
    // The outline as wide as a pixel of the form at this DPI: 2 at 144 and
    // 192 dpi.
    const int outline = Scaled(1);
    for (int x : {0, pixels.width - 1})
        for (int y : {0, pixels.height / 2, pixels.height - 1})
            EXPECT_EQ(pixels.At(x, y), RGB(0, 0, 0)) << x << "," << y;
    for (int inside = 0; inside < outline; ++inside) {
        EXPECT_EQ(pixels.At(inside, pixels.height / 2), RGB(0, 0, 0)) << inside;
        EXPECT_EQ(pixels.At(pixels.width - 1 - inside, pixels.height / 2), RGB(0, 0, 0)) << inside;
        EXPECT_EQ(pixels.At(pixels.width / 2, inside), RGB(0, 0, 0)) << inside;
        EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height - 1 - inside), RGB(0, 0, 0)) << inside;
    }
    EXPECT_EQ(pixels.At(outline, outline), RGB(255, 0, 128));
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2), RGB(255, 0, 128));
    EXPECT_EQ(pixels.At(pixels.width - 1 - outline, pixels.height - 1 - outline), RGB(255, 0, 128));
}

// A clicked button has the focus and the default button's frame, which Enter
// presses; it loses both to the next one clicked.
TEST_F(Win32FormTest, ClickedButtonHasTheDefaultFrame) {
    const HWND button = Handle("BtnNew");
    auto ring = [button] {
        // The outer two pixels, where the frame is and no focus rectangle.
        const WindowPixels pixels(button);
        std::vector<COLORREF> frame;
        for (int x = 0; x < pixels.width; ++x)
            for (int y : {0, 1, pixels.height - 2, pixels.height - 1})
                frame.push_back(pixels.At(x, y));
        return frame;
    };
    auto isDefault = [button] {
        return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    const std::vector<COLORREF> plain = ring();
    EXPECT_FALSE(isDefault());
    Click("BtnNew");
    EXPECT_EQ(GetFocus(), button);
    EXPECT_TRUE(isDefault());
    EXPECT_NE(ring(), plain);
    Click("BtnInit");
    EXPECT_FALSE(isDefault());
    EXPECT_EQ(ring(), plain);
}

// Hangul and full-width digits typed into a box are drawn in a face that has
// them, Western text again in the form's.
TEST_F(Win32FormTest, KoreanTextInABoxTakesAFaceThatDrawsIt) {
    Click("BtnNew");
    const HWND box = Box("EditX4", 3);
    auto face = [box] {
        return FaceOf(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    };
    const std::wstring western = face();
    for (const char* korean : {"\xef\xbc\x91\xef\xbc\x92", "\xed\x95\x9c"}) { // "１２", "한"
        Type(box, korean);
        EXPECT_EQ(face(), L"NanumGothic") << korean;
    }
    Type(box, "12");
    EXPECT_EQ(face(), western);
}

// A long paste that is no number: the error, then the box with all of it,
// selected, ready to be typed over. Wine's edit draws nothing of a line wider
// than 32767 pixels, 10,000 digits here, neither text nor selection.
TEST_F(Win32FormTest, LongPasteIsKeptAndSelectedAfterTheError) {
    Click("BtnNew");
    const HWND box = Box("EditX1", 5);
    const std::wstring digits(10000, L'7');
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (digits.size() + 1) * sizeof(wchar_t));
    std::copy_n(digits.c_str(), digits.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, WM_PASTE, 0, 0);
    Click("BtnInit");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("x1, box 5"), std::string::npos);
    EXPECT_EQ(ToUtf16(TextOf(box)), digits);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(SelectionOf(box), Selection(0, 10000));
}

// How many pixels of a window's client area are in `colour`.
int CountOf(const WindowPixels& pixels, COLORREF colour) {
    int count = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += pixels.At(x, y) == colour;
    return count;
}

// How much a pixel's green differs from the window face's: the weight of a
// teal or black stroke's ink on it.
int InkAt(COLORREF pixel) {
    return std::abs(GetGValue(pixel) - GetGValue(GetSysColor(COLOR_BTNFACE)));
}

// The ink of `text` in `font`, drawn in teal as the hints are.
int InkOfText(const std::wstring& text, const LOGFONTW& font, int width, int height) {
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    const HFONT made = CreateFontIndirectW(&font);
    const HGDIOBJ previousFont = SelectObject(dc, made);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 128, 128));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    int ink = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ink += InkAt(GetPixel(dc, x, y));
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(made);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return ink;
}

// The hints in teal, bold: as heavy as their text drawn in their font, and
// heavier than in the same face and size at the regular weight.
TEST_F(Win32FormTest, HintsAreTealAndBold) {
    const COLORREF teal = RGB(0, 128, 128);
    for (const char* name : {"Label6", "Label7"}) {
        SCOPED_TRACE(name);
        const HWND hint = Handle(name);
        const WindowPixels pixels(hint);
        EXPECT_GT(CountOf(pixels, teal), 50);

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hint, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        ASSERT_EQ(font.lfWeight, FW_BOLD);
        const std::wstring text = ToUtf16(TextOf(hint));
        int shown = 0;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                shown += InkAt(pixels.At(x, y));
        const int bold = InkOfText(text, font, pixels.width, pixels.height);
        font.lfWeight = FW_NORMAL;
        const int regular = InkOfText(text, font, pixels.width, pixels.height);
        EXPECT_GT(bold, regular * 5 / 4);
        EXPECT_LT(std::abs(shown - bold), std::abs(shown - regular)) << shown;
    }
    EXPECT_EQ(CountOf(WindowPixels(Handle("Label1")), teal), 0); // black
}

TEST_F(Win32FormTest, BrushesAndFontsGoWithTheWindow) {
    FullRun();
    const HBRUSH brush = ColoursOf(window, Box("EditX1", 1), WM_CTLCOLOREDIT).brush;
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(Handle("Label6"), WM_GETFONT, 0, 0));
    ASSERT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    ASSERT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    form.reset();
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(GetObjectType(font), 0u);
}

// The grids typed as the user types them, then the first three steps.
class ResultFiles : public Win32FormTest, public testing::WithParamInterface<NamedPatternSet> {};

TEST_P(ResultFiles, TypedPatternsGiveTheCommittedFiles) {
    const std::filesystem::path fixture =
        std::filesystem::path(RESULT_FIXTURES_DIR) / GetParam().name;
    const char* const grids[] = {"EditX1", "EditX2", "EditX3", "EditX4"};
    for (int g = 0; g < 4; ++g)
        for (int b = 1; b <= 9; ++b)
            Type(Box(grids[g], b), FloatToStr(GetParam().training[g][b - 1]));
    for (const char* step : {"BtnNew", "BtnInit", "BtnPCA"})
        Click(step);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.errors.empty());

    std::vector<std::string> expected = FolderEntries(fixture);
    expected.erase(std::remove(expected.begin(), expected.end(), "rotations.txt"), expected.end());
    const std::vector<std::string> names = FolderEntries(dir.path);
    ASSERT_EQ(names, expected);
    for (const std::string& name : names)
        EXPECT_EQ(ReadBytes(name), ReadBytes(fixture / name)) << name;
    std::string rotations = ReadBytes(fixture / "rotations.txt");
    rotations.erase(rotations.find("\r\n"));
    EXPECT_EQ(TextOf(Handle("LblRoof")), "Eigen Roof =" + rotations);
}

INSTANTIATE_TEST_SUITE_P(Sets, ResultFiles, testing::ValuesIn(PatternSets),
                         [](const testing::TestParamInfo<NamedPatternSet>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(Win32FormTest, TextThatIsNoNumberIsShownAndTheBoxTakenUpAgain) {
    Click("BtnNew");
    const HWND box = Box("EditX2", 7);
    Type(box, "abc");
    Click("BtnInit");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("x2, box 7"), std::string::npos) << dialogs.errors[0];
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(SelectionOf(box), Selection(0, 3));
    EXPECT_FALSE(IsWindowEnabled(Handle("BtnPCA")));

    Type(box, "12");
    Click("BtnInit");
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(Handle("BtnPCA")));
}

TEST_F(Win32FormTest, GreyLevelOutOfRangeIsRefusedAndTheBoxTakenUpAgain) {
    Click("BtnNew");
    const HWND box = Box("EditX1", 5);
    Type(box, "300");
    Click("BtnInit");
    using Message = std::pair<std::string, std::string>;
    EXPECT_EQ(dialogs.messages, std::vector<Message>{Message("Invalid Inpout", "Error")});
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(SelectionOf(box), Selection(0, 3));
    EXPECT_FALSE(IsWindowEnabled(Handle("BtnPCA")));
}

TEST_F(Win32FormTest, UnwritableResultFileLeavesTheProgramRunning) {
    std::filesystem::create_directory("Omega.txt");
    for (const char* step : {"BtnNew", "BtnInit", "BtnPCA"})
        Click(step);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("\"Omega.txt\""), std::string::npos) << dialogs.errors[0];
    EXPECT_FALSE(IsWindowEnabled(Handle("BtnInput")));

    std::filesystem::remove("Omega.txt");
    Click("BtnPCA");
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(Handle("BtnInput")));
    EXPECT_EQ(ReadBytes("Omega.txt"),
              ReadBytes(std::filesystem::path(RESULT_FIXTURES_DIR) / "default" / "Omega.txt"));
}

// A run that stops at a file shuts matching until a run completes.
TEST_F(Win32FormTest, FailedPcaRunShutsMatchingUntilARunCompletes) {
    FullRun();
    std::filesystem::remove("v.txt");
    std::filesystem::create_directory("v.txt");
    Type(Box("EditX1", 1), "100");
    Click("BtnInit");
    Click("BtnPCA");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("\"v.txt\""), std::string::npos) << dialogs.errors[0];
    auto matching = [this] {
        std::vector<bool> enabled;
        for (const char* name : {"BtnInput", "BtnDistance", "EditY_1", "EditY_9"})
            enabled.push_back(IsWindowEnabled(Handle(name)));
        return enabled;
    };
    EXPECT_EQ(matching(), std::vector<bool>(4, false));
    EXPECT_FALSE(IsWindowVisible(Handle("Shape1")));
    for (const char* label : {"LblX1", "LblX2", "LblX3", "LblX4"})
        EXPECT_EQ(TextOf(Handle(label)), "") << label;

    std::filesystem::remove("v.txt");
    Click("BtnPCA");
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(matching(), (std::vector<bool>{true, false, true, true}));
    Click("BtnInput");
    Click("BtnDistance");
    std::vector<std::string> distances;
    for (const char* label : {"LblX1", "LblX2", "LblX3", "LblX4"})
        distances.push_back(TextOf(Handle(label)));
    // Those of a complete run on these patterns.
    EXPECT_EQ(distances, (std::vector<std::string>{"391", "29", "665", "622"}));
    EXPECT_TRUE(IsWindowVisible(Handle("Shape1")));
}

} // namespace
