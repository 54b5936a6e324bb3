#include "QtControls.h"

#include "TextColour.h"

// A label outside a layout keeps the size it had when shown; this one follows
// its text.
void QtLabel::SetText(const std::string& text) {
    widget->setText(QString::fromStdString(text));
    widget->adjustSize();
}

QtButton::QtButton(QPushButton* button) : QtControl(button) {
    // Enter presses the focused button, as Space does; outside a dialog no
    // button is the default, so Enter elsewhere presses none.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

Rgb QtEdit::Colour() const {
    const QColor colour = widget->palette().color(QPalette::Base);
    return {colour.red(), colour.green(), colour.blue()};
}

void QtEdit::SetColour(Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(TextColour(colour, true)));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(TextColour(colour, false)));
    widget->setPalette(palette);
}

void QtEdit::FocusAndSelectAll() {
    widget->setFocus(Qt::OtherFocusReason);
    widget->selectAll();
}
