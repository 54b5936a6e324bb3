/*
 * Sets up the Win32 side of the program, lends its dialogs out for as long as the application
 * object lives, and hands window creation and the message loop on.
 */
#include "Application.h"

#include "FormWindow.h"
#include "MessageLoop.h"
#include "ModalDialogs.h"
#include "Windows.h"
#include "WorkingFolder.h"

#include <commctrl.h>

struct TApplication::Toolkit {
    ModalDialogs dialogs;
};

// The command line means nothing to the program.
TApplication::TApplication(int&, char**) : toolkit(std::make_unique<Toolkit>()) {
    ChooseWorkingFolder();
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    SetDialogs(&toolkit->dialogs);
}

TApplication::~TApplication() {
    // Withdrawn first: the dialogs go with toolkit, after this body has run.
    SetDialogs(nullptr);
}

std::unique_ptr<TFormWindow> TApplication::CreateWindow(const FormLayout& layout) {
    return CreateWin32FormWindow(layout);
}

int TApplication::Run() {
    return RunMessageLoop();
}
