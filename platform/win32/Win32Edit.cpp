#include "Win32Edit.h"

#include "Guard.h"
#include "TextColour.h"
#include "Utf16.h"

#include <commctrl.h>

namespace {

Rgb SystemColour(int item) {
    const COLORREF colour = GetSysColor(item);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

Win32Edit::Win32Edit(HWND parent, const GridSpec& grid, const BoxSpec& boxes, int box, int id,
                     FormResources& resources)
    : Win32Control(
          parent,
          {L"EDIT", ToUtf16(grid.defaults[box - 1]),
           WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (grid.enabled ? 0u : WS_DISABLED),
           WS_EX_CLIENTEDGE, id},
          {BoxLeft(grid, boxes, box), BoxTop(grid, boxes, box), boxes.width, boxes.height},
          resources, BoxName(grid, box)),
      koreanInput(boxes.inputMethod != nullptr) {}

// Once the form is on screen and before it is first painted (posted messages
// come before WM_PAINT): the frame made one pixel wide, and the name for
// screen readers, which would take the static text before the box, which
// says nothing of which box it is.
void Win32Edit::FormShown() {
    SetWindowSubclass(handle, Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Win32Control::FormShown();
}

void Win32Edit::Command(WORD code) {
    switch (code) {
    case EN_CHANGE:
        ApplyFont(); // Korean text typed or pasted in takes a face that draws it
        break;
    case EN_SETFOCUS:
        if (koreanInput)
            resources.input.BoxFocused();
        break;
    case EN_KILLFOCUS:
        resources.input.BoxLeft();
        break;
    }
}

Rgb Win32Edit::Colour() const {
    return colour.value_or(SystemColour(COLOR_WINDOW));
}

void Win32Edit::SetColour(Rgb value) {
    colour = value;
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void Win32Edit::FocusAndSelectAll() {
    SetFocus(handle);
    SendMessageW(handle, EM_SETSEL, 0, -1);
}

void Win32Edit::ApplyFont() {
    const HFONT font = resources.fonts->ForText(resources.formFont, WideWindowText(handle));
    if (reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)) == font)
        return;
    SetFont(font);
    // A new font brings its own margins, which leave a 25-pixel box too
    // little room for "255" in some faces; inside its frame the edit keeps a
    // pixel free on either side anyway.
    SendMessageW(handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

HBRUSH Win32Edit::Colours(HDC dc) {
    if (!colour)
        return nullptr;
    SetBkColor(dc, ToColorRef(*colour));
    SetTextColor(dc, ToColorRef(TextColour(*colour, IsWindowEnabled(handle))));
    return resources.brushes.Get(*colour);
}

// The frame one pixel wide, the line that the themed frame draws: a sunken
// frame's second pixel would be blank and leave a 25-pixel box too little
// room for "33,5". And a disabled painted box draws its text in the colour
// its parent chose, where the edit would take the system's grey.
LRESULT CALLBACK Win32Edit::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) {
    return Guarded([&]() -> LRESULT {
        auto* edit = reinterpret_cast<Win32Edit*>(self);
        switch (message) {
        case WM_NCCALCSIZE:
            if (wParam) {
                auto* sizes = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
                InflateRect(&sizes->rgrc[0], -1, -1);
                return 0;
            }
            break;
        case WM_PAINT:
            if (edit->colour && !IsWindowEnabled(window)) {
                edit->PaintDisabled();
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, Subclass, 0);
            break;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

void Win32Edit::PaintDisabled() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle, &paint);
    RECT client{};
    GetClientRect(handle, &client);
    FillRect(dc, &client, Colours(dc));
    // Where the edit itself puts its text: the formatting rectangle's top left.
    RECT text{};
    SendMessageW(handle, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring content = WideWindowText(handle);
    DrawTextW(dc, content.c_str(), static_cast<int>(content.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(dc, previous);
    EndPaint(handle, &paint);
}
