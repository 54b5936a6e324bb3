/*
 * Carries messages and escaped exceptions to whichever Dialogs object is current, by default modal
 * Qt message boxes. An exception thrown while Qt delivers an event is caught in notify, sorted by
 * ShowCurrentException and shown as an error, so it does not unwind through the event loop.
 */
#include "Application.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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
    // A window manager puts the caption beside its title-bar buttons, which a
    // box as narrow as its short text would leave no room for.
    static constexpr int MinimumWidth = 240;

    static void Show(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
        QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        // An empty row across all columns forces the minimum width; the grid takes ownership of
        // the spacer.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(MinimumWidth, 0), grid->rowCount(), 0, 1,
                          grid->columnCount());
        box.exec();
    }
};

ModalDialogs modalDialogs;
Dialogs* current = &modalDialogs;

} // namespace

void SetDialogs(Dialogs* dialogs) {
    // Null brings back the modal dialogs. The pointer is not owned, so the caller keeps its object
    // alive while it is set.
    current = dialogs ? dialogs : &modalDialogs;
}

void MessageBox(const std::string& text, const std::string& caption) {
    current->MessageBox(text, caption);
}

void ShowException(const std::exception& e) {
    current->ErrorDialog(e.what());
}

// Call only from within a catch block: rethrowing with no exception in flight terminates the
// program. EAbort ends silently.
void ShowCurrentException() {
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        current->ErrorDialog("");
    }
}

void Abort() {
    throw EAbort();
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
