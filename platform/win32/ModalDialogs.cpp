#include "ModalDialogs.h"

#include "FormWindow.h"
#include "Utf16.h"
#include "Windows.h"

#include <algorithm>
#include <climits>
#include <string_view>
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

// The box the thread is about to show, placed before it is first drawn.
thread_local HHOOK placing = nullptr;

// Widened where it is narrower than the minimum, its buttons kept in the
// middle, and centred over its owner within the owner's work area, as the
// dialogs of the Linux build are.
void Place(HWND box) {
    const HWND owner = GetWindow(box, GW_OWNER);
    RECT frame{};
    GetWindowRect(box, &frame);
    const int minimum =
        MulDiv(MinimumBoxWidth, static_cast<int>(GetDpiForWindow(box)), USER_DEFAULT_SCREEN_DPI);
    const int widening = std::max(0L, minimum - (frame.right - frame.left));
    if (widening > 0) {
        // The row of buttons in the middle of the widened client area.
        std::vector<std::pair<HWND, RECT>> buttons;
        RECT row{LONG_MAX, 0, LONG_MIN, 0};
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[8] = {};
            GetClassNameW(child, name, static_cast<int>(std::size(name)));
            if (std::wstring_view(name) != L"Button" ||
                !(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
                continue;
            RECT place{};
            GetWindowRect(child, &place);
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
            buttons.emplace_back(child, place);
            row.left = std::min(row.left, place.left);
            row.right = std::max(row.right, place.right);
        }
        RECT client{};
        GetClientRect(box, &client);
        const int shift = (client.right + widening - row.left - row.right) / 2;
        for (const auto& [button, place] : buttons)
            SetWindowPos(button, nullptr, place.left + shift, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
}

} // namespace

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    Show(text, caption, 0);
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    Show(message, ErrorDialogCaption, MB_ICONERROR);
}
