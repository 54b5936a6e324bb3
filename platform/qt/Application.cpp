#include "Application.h"

#include "Display.h"
#include "FormWindow.h"
#include "ModalDialogs.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

// QApplication whose notify is the last net for an exception thrown inside an
// event handler: it is shown in the error dialog and the loop goes on.
struct TApplication::Toolkit : QApplication {
    Toolkit(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            ShowCurrentException();
            return false;
        }
    }

    ModalDialogs dialogs;
};

namespace {

// Without a display the program says so and ends, rather than Qt aborting it.
void EndWithoutDisplay(int argc, char** argv) {
    const std::string missing = MissingDisplay(argc, argv);
    if (missing.empty())
        return;
    std::fprintf(stderr, "pca-test: %s\n", missing.c_str());
    std::exit(1);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) {
    EndWithoutDisplay(argc, argv);
    toolkit = std::make_unique<Toolkit>(argc, argv);
    SetDialogs(&toolkit->dialogs);
}

TApplication::~TApplication() {
    SetDialogs(nullptr);
}

std::unique_ptr<TFormWindow> TApplication::CreateWindow(const FormLayout& layout) {
    return CreateQtFormWindow(layout);
}

int TApplication::Run() {
    return toolkit->exec();
}
