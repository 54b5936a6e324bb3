/*
 * Shows one line of text in a STATIC child window that is kept to the size of that text. The
 * window is created with no width or height and gets them from ApplyFont, which measures the text
 * the window holds at that moment. SetText therefore runs ApplyFont after each change, and Colours
 * applies only to labels with an ink of their own.
 */
#include "Win32Label.h"

#include "Utf16.h"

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
    // GetDC gives a context with the system font in it, so the label's font must be selected
    // before measuring, and the former one put back before the release.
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
    // The letters' background must match the brush returned below, or the text would stand on a
    // strip of another colour.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
