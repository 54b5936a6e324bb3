#ifndef PLATFORM_APPLICATION_H
#define PLATFORM_APPLICATION_H

#include "Controls.h"
#include "ModalDialogs.h"

#include <memory>

class TToolkit;

// The application object: it starts the front end's toolkit, installs the
// modal dialogs, creates the windows of forms and runs the message loop.
class TApplication : public TWindowFactory {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override;

    // Runs the message loop until the main window is closed; an error that
    // escapes a handler is shown in the error dialog and the loop goes on.
    int Run();

private:
    std::unique_ptr<TToolkit> toolkit;
    ModalDialogs dialogs;
};

#endif
