// The Win32 application object: its real message boxes, its message loop and
// the net under every window procedure.
#include "BitmapSansSerif.h"
#include "TestApplication.h"
#include "Win32FormTest.h"

#include "win32/Fonts.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Answers the message boxes of this thread from another one, as a user
// would, noting what the first shows. Every later box while it lives is
// answered too, so that a fault which shows more boxes than a test expects
// fails the test rather than leave a box waiting for ever.
class BoxAnswerer {
public:
    BoxAnswerer() : thread(GetCurrentThreadId()), answerer([this] { Answer(); }) {}
    ~BoxAnswerer() {
        done = true;
        answerer.join();
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    std::string title;
    std::vector<std::string> texts; // of its static controls
    std::wstring textFace;          // the face the last of them is drawn in
    bool textFits = false;          // whole in its control
    int buttons = 0;
    bool errorIcon = false;
    HWND owner = nullptr;
    bool ownerEnabled = true;
    RECT frame{};      // of the box, on the screen
    RECT ownerFrame{}; // of its owner
    int okMiddle = 0;  // of its button, from the middle of the box's client area

private:
    void Answer() {
        HWND first = nullptr;
        while (!done) {
            HWND box = nullptr;
            EnumThreadWindows(thread, FindBox, reinterpret_cast<LPARAM>(&box));
            if (box && !first) {
                first = box;
                Note(box);
                SendMessageW(ok, BM_CLICK, 0, 0);
            } else if (box && box != first) {
                SendMessageW(box, WM_COMMAND, IDOK, 0);
            } else {
                Sleep(10); // none yet, or the first still being hidden
            }
        }
    }

    void Note(HWND box) {
        title = TextOf(box);
        owner = GetWindow(box, GW_OWNER);
        ownerEnabled = IsWindowEnabled(owner);
        GetWindowRect(box, &frame);
        GetWindowRect(owner, &ownerFrame);
        EnumChildWindows(box, NoteControl, reinterpret_cast<LPARAM>(this));
        RECT client{}, button{};
        GetClientRect(box, &client);
        GetWindowRect(ok, &button);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&button), 2);
        okMiddle = (button.left + button.right) / 2 - client.right / 2;
    }

    static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static BOOL CALLBACK NoteControl(HWND control, LPARAM self) {
        auto* answerer = reinterpret_cast<BoxAnswerer*>(self);
        wchar_t name[16] = {};
        GetClassNameW(control, name, 16);
        if (std::wstring(name) == L"Button") {
            ++answerer->buttons;
            answerer->ok = control;
        } else if (std::wstring(name) == L"Static") {
            if (GetWindowLongPtrW(control, GWL_STYLE) & SS_ICON) {
                const auto icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
                answerer->errorIcon = icon && icon == LoadIconW(nullptr, IDI_ERROR);
            } else if (GetWindowTextLengthW(control) > 0) {
                answerer->texts.push_back(TextOf(control));
                const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
                answerer->textFace = FaceOf(font);
                const std::wstring text = ToUtf16(TextOf(control));
                const HDC dc = GetDC(control);
                const HGDIOBJ previous = SelectObject(dc, font);
                RECT needed{}, client{};
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                          DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
                SelectObject(dc, previous);
                ReleaseDC(control, dc);
                GetClientRect(control, &client);
                answerer->textFits = needed.right <= client.right && needed.bottom <= client.bottom;
            }
        }
        return TRUE;
    }

    DWORD thread;
    std::atomic<bool> done = false;
    HWND ok = nullptr;
    std::thread answerer;
};

using RealDialogs = Win32FormWindowTest;

TEST_F(RealDialogs, MessageBoxHasTextCaptionAndOneOkButtonOwnedByTheWindow) {
    {
        BoxAnswerer answerer;
        MessageBox("Invalid Inpout", "Error");
        EXPECT_EQ(answerer.title, "Error");
        EXPECT_EQ(answerer.texts, std::vector<std::string>{"Invalid Inpout"});
        EXPECT_EQ(answerer.buttons, 1);
        EXPECT_FALSE(answerer.errorIcon);
        EXPECT_EQ(answerer.owner, window);
        EXPECT_FALSE(answerer.ownerEnabled); // modal
        // Wide enough for its caption, over the window, its button in the middle.
        const RECT& frame = answerer.frame;
        const RECT& owner = answerer.ownerFrame;
        EXPECT_GE(frame.right - frame.left, MulDiv(240, static_cast<int>(Dpi()), 96));
        EXPECT_LE(std::abs(frame.left + frame.right - owner.left - owner.right), 1);
        EXPECT_LE(std::abs(frame.top + frame.bottom - owner.top - owner.bottom), 1);
        EXPECT_LE(std::abs(answerer.okMiddle), 1);
    }
    EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(RealDialogs, ErrorDialogHasTheErrorIconAndTheBoxGetsTheFocusBack) {
    Click("BtnNew");
    const HWND box = Box("EditX2", 7);
    Type(box, "abc");
    {
        BoxAnswerer answerer;
        Click("BtnInit");
        EXPECT_EQ(answerer.title, "Error");
        EXPECT_TRUE(answerer.errorIcon);
        EXPECT_EQ(answerer.buttons, 1);
        ASSERT_EQ(answerer.texts.size(), 1u);
        EXPECT_NE(answerer.texts[0].find("x2, box 7"), std::string::npos) << answerer.texts[0];
        EXPECT_EQ(answerer.owner, window);
    }
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(SelectionOf(box), Selection(0, 3));
}

// Hangul or full-width digits quoted in an error, in a face that draws them
// where the system's message font has none (Wine's; Windows' borrows them).
TEST_F(RealDialogs, KoreanTextOfAnErrorIsDrawnWhole) {
    const std::string text =
        "x1, box 2: \"\xef\xbc\x91\xef\xbc\x92\xed\x95\x9c\" is not a valid number";
    BoxAnswerer answerer;
    ShowException(std::runtime_error(text));
    ASSERT_EQ(answerer.texts, std::vector<std::string>{text});
    EXPECT_TRUE(answerer.textFits);
    const HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    std::wstring_view(answerer.textFace).copy(font.lfFaceName, LF_FACESIZE - 1);
    const HFONT drawn = CreateFontIndirectW(&font);
    EXPECT_TRUE(Covers(CharactersOf(dc, drawn), ToUtf16(text))) << ToUtf8(answerer.textFace);
    DeleteObject(drawn);
    DeleteDC(dc);
}

TEST_F(Win32FormTest, ClosingTellsTheFormEndsTheLoopAndWritesNothing) {
    int closes = 0;
    form->Window().OnClose = [&closes, close = form->Window().OnClose] {
        ++closes;
        close();
    };
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(TestApplication().Run(), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(FolderEntries(dir.path).empty());
}

// Windows code runs between the loop and a window procedure and cannot pass
// an exception on; the window procedure shows it.
TEST_F(Win32FormTest, ErrorInAWindowProcedureIsShownAndTheProgramGoesOn) {
    form->Window().OnClose = [] { throw std::runtime_error("from closing"); };
    PostMessageW(window, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"from closing"});
    ASSERT_TRUE(IsWindow(window));
    Click("BtnNew");
    EXPECT_TRUE(IsWindowEnabled(Handle("BtnInit")));
}

} // namespace
