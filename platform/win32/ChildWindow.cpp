#include "ChildWindow.h"

#include "Guard.h"
#include "Utf16.h"

#include <commctrl.h>

namespace {

LRESULT CALLBACK ProvideNamesWhenAsked(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR names) {
    return Guarded([&] {
        if (message == WM_GETOBJECT)
            reinterpret_cast<AccessibleNames*>(names)->Provide();
        else if (message == WM_NCDESTROY)
            RemoveWindowSubclass(window, ProvideNamesWhenAsked, 0);
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

} // namespace

ChildWindow::ChildWindow(HWND parent, const ChildKind& kind, FormRect place,
                         FormResources& resources)
    : place(place), resources(resources) {
    const Dpi& dpi = resources.dpi;
    handle = CreateWindowExW(kind.extendedStyle, kind.windowClass, kind.text.c_str(),
                             WS_CHILD | kind.style, dpi.Pixels(place.left), dpi.Pixels(place.top),
                             dpi.Pixels(place.width), dpi.Pixels(place.height), parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kind.id)),
                             GetModuleHandleW(nullptr), nullptr);
    // Until this is set, Of gives null for the window, so notifications sent during its creation
    // reach no control.
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ChildWindow* ChildWindow::Of(HWND handle) {
    return reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void ChildWindow::Place() {
    const Dpi& dpi = resources.dpi;
    SetWindowPos(handle, nullptr, dpi.Pixels(place.left), dpi.Pixels(place.top),
                 dpi.Pixels(place.width), dpi.Pixels(place.height), SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyFont();
}

void ChildWindow::AnswerAccessibilityRequests() const {
    SetWindowSubclass(handle, ProvideNamesWhenAsked, 0,
                      reinterpret_cast<DWORD_PTR>(&resources.names));
}

void ChildWindow::SetFont(HFONT font) const {
    // A window not on screen yet has nothing to redraw.
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(handle));
}

std::wstring WideWindowText(HWND window) {
    // For "abc" the buffer holds 4, as GetWindowTextW counts the terminating null in its limit; it
    // returns 3, the length the text is then cut to.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string WindowText(HWND window) {
    return ToUtf8(WideWindowText(window));
}

void SetWindowTextUtf8(HWND window, const std::string& text) {
    SetWindowTextW(window, ToUtf16(text).c_str());
}
