#include "Win32Controls.h"

#include "Utf16.h"

namespace {

DWORD EnabledStyle(bool enabled) {
    return enabled ? 0 : WS_DISABLED;
}

} // namespace

Win32Label::Win32Label(HWND parent, const LabelSpec& entry, std::optional<Rgb> ink,
                       FormResources& resources)
    : Win32Control(parent,
                   {L"STATIC", ToUtf16(entry.caption), WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                    0, NoControlId},
                   {entry.left, entry.top, 0, 0}, resources, entry.name),
      font(entry.font), ink(ink) {}

void Win32Label::SetText(const std::string& text) {
    SetWindowTextUtf8(handle, text);
    ApplyFont();
}

// As wide and high as the text in its font.
void Win32Label::ApplyFont() {
    const std::wstring text = WideWindowText(handle);
    const HFONT textFont = resources.fonts->ForText(font, text);
    SetFont(textFont);
    const HDC dc = GetDC(handle);
    const HGDIOBJ previous = SelectObject(dc, textFont);
    RECT extent{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(handle, dc);
    SetWindowPos(handle, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH Win32Label::Colours(HDC dc) {
    if (!ink)
        return nullptr;
    SetTextColor(dc, ToColorRef(*ink));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

Win32Button::Win32Button(HWND parent, const ButtonSpec& entry, int id, FormResources& resources)
    : Win32Control(
          parent,
          {L"BUTTON", ToUtf16(entry.caption),
           WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY | EnabledStyle(entry.enabled), 0,
           id},
          {entry.left, entry.top, entry.width, entry.height}, resources, entry.name) {}

void Win32Button::ApplyFont() {
    SetFont(resources.fonts->Get(resources.formFont));
}

void Win32Button::Command(WORD code) {
    // The focused push button looks like the default one, which Enter
    // presses, also when the mouse gave it the focus; BS_NOTIFY tells of the
    // focus, and then of a second click in quick succession as a double click.
    auto setType = [this](DWORD type) {
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
        SendMessageW(handle, BM_SETSTYLE, (style & 0xffff & ~BS_TYPEMASK) | type, TRUE);
    };
    switch (code) {
    case BN_CLICKED:
    case BN_DOUBLECLICKED:
        Click();
        break;
    case BN_SETFOCUS:
        setType(BS_DEFPUSHBUTTON);
        break;
    case BN_KILLFOCUS:
        setType(BS_PUSHBUTTON);
        break;
    }
}
