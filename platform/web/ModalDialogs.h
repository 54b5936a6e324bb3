#ifndef PLATFORM_WEB_MODALDIALOGS_H
#define PLATFORM_WEB_MODALDIALOGS_H

#include "Dialogs.h"

// The page's modal dialog: the handler that shows it goes on once the user
// has closed it.
class ModalDialogs : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string& caption) override;
    void ErrorDialog(const std::string& message) override;
};

#endif
