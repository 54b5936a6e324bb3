#include "Toolkit.h"

#include "Dialogs.h"
#include "Display.h"
#include "FormWindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// QApplication whose notify is the last net for an exception thrown inside an
// event handler: it is shown in the error dialog and the loop goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            ShowCurrentException();
            return false;
        }
    }
};

class QtToolkit : public TToolkit {
public:
    QtToolkit(int& argc, char** argv) : application(argc, argv) {}

    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return CreateQtFormWindow(layout);
    }
    int Run() override { return application.exec(); }

private:
    GuardedApplication application;
};

// Without a display the program says so and ends, rather than Qt aborting it.
void EndWithoutDisplay(int argc, char** argv) {
    const std::string missing = MissingDisplay(argc, argv);
    if (missing.empty())
        return;
    std::fprintf(stderr, "pca-test: %s\n", missing.c_str());
    std::exit(1);
}

} // namespace

std::unique_ptr<TToolkit> StartToolkit(int& argc, char** argv) {
    EndWithoutDisplay(argc, argv);
    return std::make_unique<QtToolkit>(argc, argv);
}
