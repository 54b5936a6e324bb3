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

// A disabled edit of Windows draws its text in the system's grey; a painted
// box does where that grey stays legible on its own (3:1, the floor of the
// form's dimmed text), and in the form's dimmed text where it would not.
Rgb DisabledTextOn(Rgb background) {
    const Rgb system = SystemColour(COLOR_GRAYTEXT);
    return Contrast(system, background) >= 3 ? system : TextColour(background, false);
}

// What `measure(dc)` finds on a DC of `window` with the window's font in it.
template <typename Measure> auto InWindowFont(HWND window, Measure&& measure) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const auto found = measure(dc);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return found;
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
    framed = true;
    Reframe();
    Win32Control::FormShown();
}

// Windows asks for the client area again, which follows the font's height.
void Win32Edit::Reframe() const {
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Edit::Command(WORD code) {
    switch (code) {
    case EN_CHANGE:
        ApplyFont(); // Korean text typed or pasted in takes a face that draws it
        ShowFromStart();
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
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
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
    if (framed)
        Reframe();
}

// An edit keeps where it scrolled to when its text changes: a text wider
// than the box, typed over with one that fits, would show without its first
// characters. The selection stays as it was.
void Win32Edit::ShowFromStart() const {
    const std::wstring text = WideWindowText(handle);
    RECT shown{};
    SendMessageW(handle, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    const SIZE extent = InWindowFont(handle, [&](HDC dc) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size;
    });
    const auto first = SendMessageW(handle, EM_POSFROMCHAR, 0, 0);
    if (extent.cx > shown.right - shown.left || static_cast<short>(LOWORD(first)) >= shown.left)
        return;
    DWORD start = 0, end = 0;
    SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    SendMessageW(handle, EM_SETSEL, 0, 0);
    SendMessageW(handle, EM_SCROLLCARET, 0, 0);
    SendMessageW(handle, EM_SETSEL, start, end);
}

// The height of a line of the box's text in its font.
int Win32Edit::LineHeight() const {
    return InWindowFont(handle, [](HDC dc) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        return static_cast<int>(metrics.tmHeight);
    });
}

// The background between the frame and the client area, above and below the
// line, in the brush the box's client area has: the parent's, or Windows'
// own for an edit in that state.
void Win32Edit::PaintBands() const {
    RECT window{}, client{};
    GetWindowRect(handle, &window);
    GetClientRect(handle, &client);
    MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&window, -window.left, -window.top);
    const HDC dc = GetWindowDC(handle);
    const UINT ask = IsWindowEnabled(handle) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(handle), ask, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(handle)));
    const RECT above{client.left, FrameWidth, client.right, client.top};
    const RECT below{client.left, client.bottom, client.right, window.bottom - FrameWidth};
    for (const RECT& band : {above, below})
        if (band.bottom > band.top)
            FillRect(dc, &band, brush);
    ReleaseDC(handle, dc);
}

HBRUSH Win32Edit::Colours(HDC dc) {
    if (!colour)
        return nullptr;
    SetBkColor(dc, ToColorRef(*colour));
    SetTextColor(dc, ToColorRef(IsWindowEnabled(handle) ? TextColour(*colour, true)
                                                        : DisabledTextOn(*colour)));
    return resources.brushes.Get(*colour);
}

// The frame one pixel wide, the line that the themed frame draws: a sunken
// frame's second pixel would be blank and leave a 25-pixel box too little
// room for "33,5". Inside it the client area is one line high, in the middle,
// where a single-line edit puts its text at the top: the text and its
// selection are centred, and a click above or below the line still reaches
// the box. And a disabled painted box draws its text in the colour its
// parent chose, where the edit would take the system's grey.
LRESULT CALLBACK Win32Edit::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) {
    return Guarded([&]() -> LRESULT {
        auto* edit = reinterpret_cast<Win32Edit*>(self);
        switch (message) {
        case WM_NCCALCSIZE:
            if (wParam) {
                RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
                InflateRect(&client, -FrameWidth, -FrameWidth);
                const int spare = client.bottom - client.top - edit->LineHeight();
                if (spare > 0) {
                    client.top += spare / 2;
                    client.bottom -= spare - spare / 2;
                }
                return 0;
            }
            break;
        case WM_NCPAINT: {
            const LRESULT painted = DefSubclassProc(window, message, wParam, lParam);
            edit->PaintBands();
            return painted;
        }
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_ENABLE: {
            // The bands take the colours of the new state with the text.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
            return result;
        }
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
