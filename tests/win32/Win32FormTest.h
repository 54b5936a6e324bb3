#ifndef TESTS_WIN32_WIN32FORMTEST_H
#define TESTS_WIN32_WIN32FORMTEST_H

#include "FormFixture.h"

#include "win32/ChildWindow.h"
#include "win32/FormWindow.h"
#include "win32/MessageLoop.h"
#include "win32/Utf16.h"

#include <memory>
#include <string>
#include <utility>

// Everything pending in the thread's queue, handed on as the program's own
// message loop hands it on.
inline void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchThreadMessage(message);
}

inline std::string TextOf(HWND window) {
    return WindowText(window);
}

// The selected characters of an edit box, from and to.
using Selection = std::pair<DWORD, DWORD>;
inline Selection SelectionOf(HWND box) {
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// A window's place in the client area of `parent`, in device pixels.
inline RECT PlaceIn(HWND parent, HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

struct Win32Platform : TWindowFactory {
    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return CreateWin32FormWindow(layout);
    }
};

// The form in its Win32 window, shown, in its own working folder. It is
// driven with window messages, posted as Windows posts the user's input and
// handed on by the program's message loop.
template <typename TestDialogs> class Win32Form : public FormFixture<Win32Platform, TestDialogs> {
protected:
    using Fixture = FormFixture<Win32Platform, TestDialogs>;
    using Fixture::form;

    void SetUp() override {
        Fixture::SetUp();
        window = HandleOf(form->Window());
        Pump();
    }
    void TearDown() override {
        Fixture::TearDown();
        Pump();
    }

    HWND Handle(const std::string& name) const {
        return dynamic_cast<const ChildWindow&>(form->Window().template Find<TControl>(name))
            .Handle();
    }
    HWND Box(const char* grid, int box) const { return Handle(BoxName(grid, box)); }
    UINT Dpi() const { return GetDpiForWindow(window); }
    int Scaled(int formPixels) const { return MulDiv(formPixels, static_cast<int>(Dpi()), 96); }

    // A mouse click at a point of the client area, in form pixels, on the
    // control there; a disabled one takes no mouse input.
    void ClickAt(int left, int top) const {
        POINT point{Scaled(left), Scaled(top)};
        const HWND target = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
        ASSERT_NE(target, nullptr);
        if (!IsWindowEnabled(target))
            return;
        MapWindowPoints(window, target, &point, 1);
        const LPARAM at = MAKELPARAM(point.x, point.y);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(target, WM_LBUTTONUP, 0, at);
        Pump();
    }
    // A click in the middle of a control.
    void Click(const std::string& name) const {
        const RECT place = PlaceIn(window, Handle(name));
        POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        const HWND target = ChildWindowFromPointEx(window, middle, CWP_SKIPINVISIBLE);
        ASSERT_EQ(target, Handle(name)) << name << " is covered";
        MapWindowPoints(window, target, &middle, 1);
        const LPARAM at = MAKELPARAM(middle.x, middle.y);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(target, WM_LBUTTONUP, 0, at);
        Pump();
    }
    // Typed into a box over all of its text, character by character.
    void Type(HWND box, const std::string& text) const {
        SendMessageW(box, EM_SETSEL, 0, -1);
        for (wchar_t c : ToUtf16(text))
            PostMessageW(box, WM_CHAR, c, 1);
        Pump();
    }
    // A key pressed and released on the control with the focus; the scan
    // code and the extended bit tell the keypad's Enter from the main one.
    void Press(UINT key, bool shift = false, bool extended = false) const {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        const LPARAM flags = MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16 | (extended ? 1 << 24 : 0);
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1 | flags);
        PostMessageW(GetFocus(), WM_KEYUP, key, 1 | flags | 0xC0000000);
        Pump();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    void FullRun() const {
        for (const char* name : {"BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"})
            Click(name);
    }

    HWND window = nullptr;
};

// That form with the dialogs recorded instead of shown.
using Win32FormTest = Win32Form<DialogRecorder>;
// That form with Windows' own message boxes.
using Win32FormWindowTest = Win32Form<ShownDialogs>;

#endif
