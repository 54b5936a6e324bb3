#include "ModalDialogs.h"

#include "FormWindow.h"
#include "Utf16.h"
#include "Windows.h"

namespace {

// The active window, or the form's when another program has the focus.
HWND Owner() {
    const HWND active = GetActiveWindow();
    return active ? active : FormWindowOfThread();
}

void Show(const std::string& text, const std::string& caption, UINT icon) {
    MessageBoxW(Owner(), ToUtf16(text).c_str(), ToUtf16(caption).c_str(), MB_OK | icon);
}

} // namespace

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    Show(text, caption, 0);
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    Show(message, ErrorDialogCaption, MB_ICONERROR);
}
