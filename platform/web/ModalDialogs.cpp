#include "ModalDialogs.h"

#include <emscripten.h>

namespace {

// clang-format off
// The error dialog shows the error sign, as the desktop's does.
EM_ASYNC_JS(void, page_show_dialog, (const char* caption, const char* text, int error), {
    await Page.showDialog(UTF8ToString(caption), UTF8ToString(text), error);
});
// clang-format on

} // namespace

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    page_show_dialog(caption.c_str(), text.c_str(), false);
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    page_show_dialog(ErrorDialogCaption, message.c_str(), true);
}
