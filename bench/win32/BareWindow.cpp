// The window's standard controls at their places with their texts and fonts,
// and no logic: what start-up and memory of pca-test.exe are compared with.
#include "FormDescription.h"
#include "win32/Utf16.h"
#include "win32/Windows.h"

#include <string>

namespace {

using namespace FormDescription;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HFONT MakeFont(const FontSpec& font) {
    return CreateFontW(-font.pixelHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH, ToUtf16(Form.fontFamilies[0]).c_str());
}

HWND AddControl(HWND form, const wchar_t* type, const std::string& text, DWORD style, int left,
                int top, int width, int height, const FontSpec& font) {
    HWND control = CreateWindowExW(0, type, ToUtf16(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   left, top, width, height, form, nullptr, nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(MakeFont(font)), FALSE);
    return control;
}

// A label as wide and high as its text in its font.
void AddLabel(HWND form, const LabelSpec& label) {
    HDC dc = GetDC(form);
    HGDIOBJ previous = SelectObject(dc, MakeFont(label.font));
    const std::wstring text = ToUtf16(label.caption);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    DeleteObject(SelectObject(dc, previous));
    ReleaseDC(form, dc);
    AddControl(form, L"STATIC", label.caption, 0, label.left, label.top, size.cx, size.cy,
               label.font);
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW type{sizeof type};
    type.lpfnWndProc = FormProcedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"BareWindow";
    RegisterClassExW(&type);

    RECT frame{0, 0, Form.clientWidth, Form.clientHeight};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    HWND form = CreateWindowExW(0, type.lpszClassName, ToUtf16(Form.caption).c_str(), FormStyle,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    for (const LabelSpec& label : Labels)
        AddLabel(form, label);
    for (const ButtonSpec& button : Buttons)
        EnableWindow(AddControl(form, L"BUTTON", button.caption, BS_PUSHBUTTON, button.left,
                                button.top, button.width, button.height, Form.font),
                     button.enabled);
    for (const GridSpec& grid : Grids)
        for (int b = 1; b <= 9; ++b)
            EnableWindow(AddControl(form, L"EDIT", grid.defaults[b - 1], WS_BORDER | ES_CENTER,
                                    BoxLeft(grid, Box, b), BoxTop(grid, Box, b), Box.width,
                                    Box.height, Form.font),
                         grid.enabled);
    ShowWindow(AddControl(form, L"STATIC", "", SS_BLACKFRAME, Marker.left, Marker.top, Marker.width,
                          Marker.height, Form.font),
               Marker.visible ? SW_SHOW : SW_HIDE);
    ShowWindow(form, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
