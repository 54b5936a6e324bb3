#include "Application.h"

#include "Bridge.h"
#include "FormWindow.h"
#include "ModalDialogs.h"

struct TApplication::Toolkit {
    ModalDialogs dialogs;
};

TApplication::TApplication(int&, char**) : toolkit(std::make_unique<Toolkit>()) {
    SetDialogs(&toolkit->dialogs);
}

TApplication::~TApplication() {
    SetDialogs(nullptr);
}

std::unique_ptr<TFormWindow> TApplication::CreateWindow(const FormLayout& layout) {
    return CreateWebFormWindow(layout);
}

// The browser runs the page's events: main ends here without returning, so
// that the application and the form stay for the handlers the events call.
int TApplication::Run() {
    PageForm::Run();
}
