#include "ChildWindow.h"

#include "Utf16.h"

ChildWindow::ChildWindow(HWND handle, FormRect place, FormResources& resources)
    : handle(handle), place(place), resources(resources) {
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ChildWindow* ChildWindow::Of(HWND handle) {
    return reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void ChildWindow::Place() {
    const Dpi& dpi = resources.dpi;
    SetWindowPos(handle, nullptr, dpi.Pixels(place.left), dpi.Pixels(place.top),
                 dpi.Pixels(place.width), dpi.Pixels(place.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void ChildWindow::SetFont(HFONT font) const {
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 DWORD extendedStyle, int id) {
    return CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | style, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

std::wstring WideWindowText(HWND window) {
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
