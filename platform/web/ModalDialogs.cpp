/*
 * Shows messages and errors through the same page dialog, whose last argument marks an error.
 */
#include "ModalDialogs.h"

#include "Bridge.h"

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    PageDialog::Show(caption, text, false);
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    PageDialog::Show(ErrorDialogCaption, message, true);
}
