#ifndef PLATFORM_TOOLKIT_H
#define PLATFORM_TOOLKIT_H

// What each front end gives the application object: its toolkit, started
// once for the program, which makes the windows of forms and runs the
// message loop.

#include "Controls.h"

#include <memory>

class TToolkit : public TWindowFactory {
public:
    // Until the main window is closed, the errors that escape a handler shown
    // in the error dialog.
    virtual int Run() = 0;
};

// Starts the front end's toolkit with the program's command line, which it may
// take its own arguments from. Each front end's folder defines it.
std::unique_ptr<TToolkit> StartToolkit(int& argc, char** argv);

#endif
