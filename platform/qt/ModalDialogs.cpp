#include "ModalDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A window manager puts the caption beside its title-bar buttons, which a box
// as narrow as its short text would leave no room for.
constexpr int MinimumWidth = 240;

// The window a box belongs to, so that it stays above it and centred on it:
// the active one, or while none is (a click sent by a script, a window manager
// that has not activated the window yet) the program's dialog window on
// screen, passing over tooltips and other boxes.
QWidget* Owner() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Dialog &&
            !qobject_cast<QMessageBox*>(window))
            return window;
    return nullptr;
}

void Show(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, Owner());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(MinimumWidth, 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}

} // namespace

void ModalDialogs::MessageBox(const std::string& text, const std::string& caption) {
    Show(QMessageBox::NoIcon, text, caption);
}

void ModalDialogs::ErrorDialog(const std::string& message) {
    Show(QMessageBox::Critical, message, ErrorDialogCaption);
}
