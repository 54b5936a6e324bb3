#include "ModalDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A window manager puts the caption beside its title-bar buttons, which a box
// as narrow as its short text would leave no room for.
constexpr int MinimumWidth = 240;

void Show(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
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
