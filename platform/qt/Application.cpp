#include "Application.h"

#include "FormWindow.h"
#include "ModalDialogs.h"

#include <QApplication>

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

TApplication::TApplication(int& argc, char** argv)
    : toolkit(std::make_unique<Toolkit>(argc, argv)) {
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
