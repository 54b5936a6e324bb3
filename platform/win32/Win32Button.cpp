#include "Win32Button.h"

#include "Utf16.h"

namespace {

DWORD EnabledStyle(bool enabled) {
    return enabled ? 0 : WS_DISABLED;
}

} // namespace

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
