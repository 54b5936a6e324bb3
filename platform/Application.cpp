/*
 * Passes window creation and the message loop on to the toolkit and keeps the modal dialogs
 * registered while the application object lives.
 */
#include "Application.h"

#include "Toolkit.h"

TApplication::TApplication(int& argc, char** argv) : toolkit(StartToolkit(argc, argv)) {
    SetDialogs(&dialogs);
}

TApplication::~TApplication() {
    // The members go after this body, so no pointer to `dialogs` outlasts it.
    SetDialogs(nullptr);
}

std::unique_ptr<TFormWindow> TApplication::CreateWindow(const FormLayout& layout) {
    return toolkit->CreateWindow(layout);
}

int TApplication::Run() {
    return toolkit->Run();
}
