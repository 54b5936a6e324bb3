#ifndef PLATFORM_WIN32_MODALDIALOGS_H
#define PLATFORM_WIN32_MODALDIALOGS_H

#include "Dialogs.h"

// The message box and the error dialog as Windows' message boxes, owned by
// the active window, which they disable while they are shown.
class ModalDialogs : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ErrorDialog(const std::string& message) override;
};

#endif
