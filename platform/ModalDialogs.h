#ifndef PLATFORM_MODALDIALOGS_H
#define PLATFORM_MODALDIALOGS_H

#include "Dialogs.h"

// The message box and the error dialog as the platform's own modal boxes,
// owned by the active window, or while none is by the program's window. Each
// window platform implements them; the application object installs them.
class ModalDialogs : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ErrorDialog(const std::string& message) override;
};

#endif
