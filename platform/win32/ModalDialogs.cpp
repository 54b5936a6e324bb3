#include "ModalDialogs.h"

#include "ChildWindow.h"
#include "Fonts.h"
#include "FormWindow.h"
#include "Utf16.h"
#include "Windows.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

// At least as wide as this at 96 dpi, so that the caption shows whole beside
// the close button: Windows sizes a message box for its text alone.
constexpr int MinimumBoxWidth = 240;

// The active window, or the form's when another program has the focus.
HWND Owner() {
    const HWND active = GetActiveWindow();
    return active ? active : FormWindowOfThread();
}

// The box the thread is about to show, placed before it is first drawn, and
// the font of its text where it is not the system's.
thread_local HHOOK placing = nullptr;
thread_local HFONT textFont = nullptr;

std::wstring ClassOf(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

// A child's place in the box's client area.
RECT PlaceOf(HWND box, HWND child) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Move(HWND window, int left, int top) {
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box's push buttons, with their places.
std::vector<std::pair<HWND, RECT>> ButtonsOf(HWND box) {
    std::vector<std::pair<HWND, RECT>> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassOf(child) == L"Button" && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
            buttons.emplace_back(child, PlaceOf(box, child));
    return buttons;
}

// Hangul or full-width digits of the message (a box's text quoted in an
// error) in a Korean face where the system's message font has none of them,
// the box grown by what the text then takes more. Windows' own message font
// borrows them from a Korean face itself; Wine's does not.
void FitKoreanText(HWND box) {
    HWND text = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child && !text;
         child = GetWindow(child, GW_HWNDNEXT))
        if (ClassOf(child) == L"Static" && !(GetWindowLongPtrW(child, GWL_STYLE) & SS_ICON) &&
            GetWindowTextLengthW(child) > 0)
            text = child;
    if (!text)
        return;
    const std::wstring content = WideWindowText(text);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(text);
    LOGFONTW like{};
    GetObjectW(font ? font : GetStockObject(SYSTEM_FONT), sizeof like, &like);
    if (!Covers(CharactersOf(dc, font), content))
        textFont = KoreanFontLike(dc, like, content);
    RECT needed{};
    if (textFont) {
        const HGDIOBJ previous = SelectObject(dc, textFont);
        DrawTextW(dc, content.c_str(), static_cast<int>(content.size()), &needed,
                  DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, previous);
    }
    ReleaseDC(text, dc);
    if (!textFont)
        return;
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(textFont), FALSE);
    const RECT place = PlaceOf(box, text);
    const int wider = std::max(0L, needed.right - (place.right - place.left));
    const int higher = std::max(0L, needed.bottom - (place.bottom - place.top));
    Resize(text, place.right - place.left + wider, place.bottom - place.top + higher);
    for (const auto& [button, at] : ButtonsOf(box))
        Move(button, at.left, at.top + higher);
    RECT frame{};
    GetWindowRect(box, &frame);
    Resize(box, frame.right - frame.left + wider, frame.bottom - frame.top + higher);
}

// Widened where it is narrower than the minimum, its buttons kept in the
// middle, and centred over its owner within the owner's work area, as the
// dialogs of the Linux build are.
void Place(HWND box) {
    FitKoreanText(box);
    const HWND owner = GetWindow(box, GW_OWNER);
    RECT frame{};
    GetWindowRect(box, &frame);
    const int minimum =
        MulDiv(MinimumBoxWidth, static_cast<int>(GetDpiForWindow(box)), USER_DEFAULT_SCREEN_DPI);
    const int widening = std::max(0L, minimum - (frame.right - frame.left));
    if (widening > 0) {
        // The row of buttons in the middle of the widened client area.
        const auto buttons = ButtonsOf(box);
        RECT row{LONG_MAX, 0, LONG_MIN, 0};
        for (const auto& [button, place] : buttons) {
            row.left = std::min(row.left, place.left);
            row.right = std::max(row.right, place.right);
        }
        RECT client{};
        GetClientRect(box, &client);
        const int shift = (client.right + widening - row.left - row.right) / 2;
        for (const auto& [button, place] : buttons)
            Move(button, place.left + shift, place.top);
    }
    const int width = frame.right - frame.left + widening, height = frame.bottom - frame.top;
    RECT over = frame;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (owner) {
        GetWindowRect(owner, &over);
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    } else {
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
        over = monitor.rcWork;
    }
    const RECT& work = monitor.rcWork;
    const int left = std::clamp((over.left + over.right - width) / 2, work.left,
                                std::max(work.left, work.right - width));
    const int top = std::clamp((over.top + over.bottom - height) / 2, work.top,
                               std::max(work.top, work.bottom - height));
    SetWindowPos(box, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box is laid out once its WM_INITDIALOG has returned, and shown after.
LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = placing;
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        UnhookWindowsHookEx(std::exchange(placing, nullptr));
        Place(call->hwnd);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

void Show(const std::string& text, const std::string& caption, UINT icon) {
    placing = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchForBox, nullptr, GetCurrentThreadId());
    MessageBoxW(Owner(), ToUtf16(text).c_str(), ToUtf16(caption).c_str(), MB_OK | icon);
    if (placing)
        UnhookWindowsHookEx(std::exchange(placing, nullptr));
    if (textFont)
        DeleteObject(std::exchange(textFont, nullptr));
}

} // namespace

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    Show(text, caption, 0);
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    Show(message, ErrorDialogCaption, MB_ICONERROR);
}
