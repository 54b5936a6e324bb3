#include "ModalDialogs.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_ASYNC_JS(void, page_show_dialog, (const char* caption, const char* text), {
    await Page.showDialog(UTF8ToString(caption), UTF8ToString(text));
});
// clang-format on

} // namespace

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    page_show_dialog(caption.c_str(), text.c_str());
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    page_show_dialog(ErrorDialogCaption, message.c_str());
}
