#ifndef PLATFORM_QT_MODALDIALOGS_H
#define PLATFORM_QT_MODALDIALOGS_H

#include "Dialogs.h"

// The message box and the error dialog as Qt's modal message boxes, owned by
// the program's window.
class ModalDialogs : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ErrorDialog(const std::string& message) override;
};

#endif
