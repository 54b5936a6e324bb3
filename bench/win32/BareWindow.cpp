// The window's standard controls at their places with their texts, styles and
// fonts, and no logic: what start-up and memory of pca-test.exe are compared
// with.
#include "FormDescription.h"
#include "win32/Fonts.h"
#include "win32/Utf16.h"
#include "win32/Windows.h"

#include <string>

namespace {

using namespace FormDescription;

// Used both to compute the outer frame and to create the window, so that the two agree on the size
// of caption and borders.
constexpr DWORD FormStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// `place` holds edges in client coordinates of the form, while CreateWindowExW takes a width and a
// height, hence the differences.
HWND AddControl(HWND form, const wchar_t* type, const char* text, DWORD style, DWORD extendedStyle,
                RECT place, HFONT font) {
    HWND control =
        CreateWindowExW(extendedStyle, type, ToUtf16(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        form, nullptr, nullptr, nullptr);
    // A new control draws in the system font until it is sent another; a null font, as the markers
    // pass, keeps the system font.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// A label as wide and high as its text in its font.
void AddLabel(HWND form, const LabelSpec& label, FontCache& fonts) {
    const std::wstring text = ToUtf16(label.caption);
    const HFONT font = fonts.ForText(label.font, text);
    HDC dc = GetDC(form);
    // Text is measured in the font selected into the device context; the previous one goes back
    // before the context is released.
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(form, dc);
    // SS_NOPREFIX shows an "&" as it stands instead of underlining the next letter, so the text
    // drawn is the text measured.
    AddControl(form, L"STATIC", label.caption, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
               {label.left, label.top, label.left + size.cx, label.top + size.cy}, font);
}

// Each control a standard one of its kind.
class BareControls : public FormVisitor {
public:
    BareControls(HWND form, FontCache& fonts) : form(form), fonts(fonts) {}

    void Button(const ButtonSpec& button, int) override {
        AddControl(
            form, L"BUTTON", button.caption,
            BS_PUSHBUTTON | WS_TABSTOP | (button.enabled ? 0 : WS_DISABLED), 0,
            {button.left, button.top, button.left + button.width, button.top + button.height},
            fonts.Get(Form.font));
    }
    void Box(const GridSpec& grid, int b, int) override {
        // Qualified because inside the class plain Box names this method. `b` counts from 1, so
        // box 1 takes defaults[0].
        const BoxSpec& boxes = FormDescription::Box;
        const int left = BoxLeft(grid, boxes, b), top = BoxTop(grid, boxes, b);
        AddControl(form, L"EDIT", grid.defaults[b - 1],
                   ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | (grid.enabled ? 0 : WS_DISABLED),
                   WS_EX_CLIENTEDGE, {left, top, left + boxes.width, top + boxes.height},
                   fonts.Get(Form.font));
    }
    void Label(const LabelSpec& label) override { AddLabel(form, label, fonts); }
    void Shape(const ShapeSpec& marker) override {
        // AddControl creates every control visible, so a marker that is to be hidden is hidden
        // afterwards.
        ShowWindow(AddControl(form, L"STATIC", "", SS_BLACKFRAME, 0,
                              {marker.left, marker.top, marker.left + marker.width,
                               marker.top + marker.height},
                              nullptr),
                   marker.visible ? SW_SHOW : SW_HIDE);
    }

private:
    HWND form;
    FontCache& fonts;
};

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefWindowProcW answers a close request by destroying the window, which brings WM_DESTROY
    // here; the quit message then ends the loop in wWinMain.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = FormProcedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"BareWindow";
    RegisterClassExW(&type);

    // The description gives the client area, CreateWindowExW wants the outer size. Borders push
    // left and top below zero: with 3 pixels a side, a client width of 400 becomes -3 to 403, a
    // window width of 406.
    RECT frame{0, 0, Form.clientWidth, Form.clientHeight};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, WS_EX_DLGMODALFRAME);
    HWND form =
        CreateWindowExW(WS_EX_DLGMODALFRAME, type.lpszClassName, ToUtf16(Form.caption).c_str(),
                        FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    // Controls use font handles without owning them, so the cache stays in scope until the message
    // loop has ended.
    FontCache fonts(Layout, Dpi{});
    BareControls controls(form, fonts);
    WalkForm(Layout, controls);
    ShowWindow(form, show);

    MSG message;
    // GetMessageW returns 0 for the quit message and -1 on an error; the comparison ends the loop
    // on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
