#include "Application.h"

#include <QMessageBox>

namespace {

class ModalDialogs : public Dialogs {
public:
    void MessageBox(const std::string& text, const std::string& caption) override {
        Show(QMessageBox::NoIcon, text, caption);
    }
    void ErrorDialog(const std::string& message) override {
        Show(QMessageBox::Critical, message, "Error");
    }

private:
    static void Show(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
        QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

ModalDialogs modalDialogs;
Dialogs* current = &modalDialogs;

} // namespace

void SetDialogs(Dialogs* dialogs) {
    current = dialogs ? dialogs : &modalDialogs;
}

void MessageBox(const std::string& text, const std::string& caption) {
    current->MessageBox(text, caption);
}

void ShowException(const std::exception& e) {
    current->ErrorDialog(e.what());
}

void ShowCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        current->ErrorDialog("");
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}
