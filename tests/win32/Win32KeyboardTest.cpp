// The keyboard in the Win32 window, as in a dialog box: Tab and Shift+Tab
// along the form's tab order, Enter and Space on the focused button.
#include "Win32FormTest.h"

#include "win32/KeyboardLayouts.h"

#include <map>
#include <optional>
#include <vector>

namespace {

class Win32Keyboard : public Win32FormTest {
protected:
    void SetUp() override {
        Win32FormTest::SetUp();
        SetForegroundWindow(window);
        Pump();
        ASSERT_EQ(GetActiveWindow(), window);
        // Every click counted, by whatever it came.
        for (TButton* button :
             {form->BtnNew, form->BtnInit, form->BtnPCA, form->BtnInput, form->BtnDistance}) {
            button->OnClick = [this, button, click = button->OnClick] {
                ++clicks[button->Name()];
                click();
            };
        }
    }

    std::string Focused() const {
        for (const char* grid : {"EditX1", "EditX2", "EditX3", "EditX4", "EditY"})
            for (int b = 1; b <= 9; ++b)
                if (GetFocus() == Box(grid, b))
                    return std::string(grid) + "_" + std::to_string(b);
        for (const char* button : {"BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"})
            if (GetFocus() == Handle(button))
                return button;
        return "(none)";
    }
    // Where the focus goes from box 1 of x1 with `steps` presses of Tab.
    std::vector<std::string> Chain(int steps, bool backwards = false) {
        SetFocus(Box("EditX1", 1));
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i) {
            Press(VK_TAB, backwards);
            names.push_back(Focused());
        }
        return names;
    }

    std::map<std::string, int> clicks;
};

std::vector<std::string> Boxes(const char* grid, int from = 1) {
    std::vector<std::string> names;
    for (int b = from; b <= 9; ++b)
        names.push_back(std::string(grid) + "_" + std::to_string(b));
    return names;
}

// The window starts in box 1 of x1 as Tab would reach it: typing replaces
// its text.
TEST_F(Win32Keyboard, WindowStartsInTheFirstBoxWithItsTextSelected) {
    ASSERT_EQ(Focused(), "EditX1_1");
    EXPECT_EQ(SelectionOf(Box("EditX1", 1)), Selection(0, 3)); // "225"
    PostMessageW(GetFocus(), WM_CHAR, L'9', 1);
    Pump();
    EXPECT_EQ(TextOf(Box("EditX1", 1)), "9");
}

TEST_F(Win32Keyboard, TabFollowsTheTabOrderSkippingDisabledControls) {
    std::vector<std::string> training = Boxes("EditX1", 2);
    for (const char* grid : {"EditX2", "EditX3", "EditX4"})
        for (const std::string& name : Boxes(grid))
            training.push_back(name);
    std::vector<std::string> idle = training;
    idle.insert(idle.end(), {"BtnNew", "EditX1_1"});
    EXPECT_EQ(Chain(static_cast<int>(idle.size())), idle);

    FullRun();
    std::vector<std::string> trained = training;
    trained.insert(trained.end(), {"BtnInit", "BtnNew", "BtnPCA", "BtnInput"});
    for (const std::string& name : Boxes("EditY"))
        trained.push_back(name);
    trained.insert(trained.end(), {"BtnDistance", "EditX1_1"});
    EXPECT_EQ(Chain(static_cast<int>(trained.size())), trained);

    // Shift+Tab walks the same chain the other way.
    std::vector<std::string> back(trained.rbegin() + 1, trained.rend());
    back.push_back("EditX1_1");
    EXPECT_EQ(Chain(static_cast<int>(back.size()), true), back);
}

TEST_F(Win32Keyboard, TabbingIntoABoxSelectsItsText) {
    SetFocus(Box("EditX1", 1));
    Press(VK_TAB);
    EXPECT_EQ(SelectionOf(Box("EditX1", 2)), Selection(0, 3)); // "251"
}

TEST_F(Win32Keyboard, EnterAndSpacePressTheFocusedButtonOnce) {
    SetFocus(Box("EditX4", 9));
    Press(VK_TAB); // to the button after the last box
    ASSERT_EQ(Focused(), "BtnNew");
    Press(VK_RETURN);
    EXPECT_EQ(clicks["BtnNew"], 1);
    EXPECT_TRUE(IsWindowEnabled(Handle("BtnInit")));

    // A button clicked with the mouse has the focus; the keypad's Enter then
    // presses it again.
    Click("BtnInit");
    Press(VK_RETURN, false, true);
    EXPECT_EQ(clicks["BtnInit"], 2);
    EXPECT_TRUE(IsWindowEnabled(Handle("BtnPCA")));

    SetFocus(Handle("BtnPCA"));
    Press(VK_SPACE);
    EXPECT_EQ(clicks["BtnPCA"], 1);
    EXPECT_EQ(TextOf(Handle("LblRoof")), "Eigen Roof =142");
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Win32Keyboard, DoubleClickIsTwoClicks) {
    const HWND button = Handle("BtnNew");
    RECT client{};
    GetClientRect(button, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    for (UINT down : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        PostMessageW(button, down, MK_LBUTTON, middle);
        PostMessageW(button, WM_LBUTTONUP, 0, middle);
    }
    Pump();
    EXPECT_EQ(clicks["BtnNew"], 2);
}

TEST_F(Win32Keyboard, EnterAndEscapeInABoxPressNothing) {
    Click("BtnNew");
    SetFocus(Box("EditX1", 1));
    Press(VK_RETURN);
    Press(VK_RETURN, false, true);
    Press(VK_ESCAPE);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"BtnNew", 1}}));
    EXPECT_FALSE(IsWindowEnabled(Handle("BtnPCA")));
    EXPECT_EQ(GetFocus(), Box("EditX1", 1));
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace

// As in a dialog box, the focus comes back to the control that had it when
// the user switches to another window and back, or when the form itself is
// given the focus (restored from the taskbar).
TEST_F(Win32Keyboard, FocusComesBackToTheControlThatHadIt) {
    Click("BtnNew");
    const HWND box = Box("EditX3", 4);
    SetFocus(box);
    const HWND other =
        CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                        200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    Pump();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_NE(GetFocus(), box);
    SetForegroundWindow(window);
    Pump();
    EXPECT_EQ(GetFocus(), box);
    SetFocus(Handle("BtnNew"));
    SetFocus(window);
    EXPECT_EQ(Focused(), "BtnNew");
    DestroyWindow(other);
    Pump();
}

// The layout to switch to, of those installed and the current one.
TEST(KoreanLayout, IsTheFirstKoreanOneUnlessTheCurrentIsKorean) {
    const auto layout = [](UINT_PTR value) { return reinterpret_cast<HKL>(value); };
    const HKL english = layout(0x04090409), german = layout(0x04070407);
    const HKL korean = layout(0x04120412), koreanOld = layout(0xe0010412);
    struct Case {
        std::vector<HKL> installed;
        HKL current;
        std::optional<HKL> expected;
    };
    const Case cases[] = {
        {{english, german}, english, std::nullopt}, // none installed: nothing changes
        {{english, korean}, english, korean},
        {{german, koreanOld, korean}, german, koreanOld},
        {{english, korean}, korean, std::nullopt}, // Korean already
        {{english, korean}, koreanOld, std::nullopt},
        {{}, english, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KoreanLayoutFor(c.installed, c.current), c.expected)
            << c.installed.size() << " installed, current " << c.current;
}

// Wine offers no Korean layout to switch to (LoadKeyboardLayout of 00000412
// gives the US one): the boxes leave the layout as it is, as on a Windows
// without Korean input.
TEST_F(Win32Keyboard, BoxesKeepTheLayoutWhereNoKoreanOneIsInstalled) {
    std::vector<HKL> installed(static_cast<std::size_t>(GetKeyboardLayoutList(0, nullptr)));
    GetKeyboardLayoutList(static_cast<int>(installed.size()), installed.data());
    const HKL before = GetKeyboardLayout(0);
    if (KoreanLayoutFor(installed, before))
        GTEST_SKIP() << "a Korean layout is installed";
    Click("BtnNew");
    SetFocus(Box("EditX1", 2));
    EXPECT_EQ(GetKeyboardLayout(0), before);
    SetFocus(Handle("BtnNew"));
    EXPECT_EQ(GetKeyboardLayout(0), before);
}
