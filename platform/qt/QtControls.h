/*
 * Adapts Qt widgets to the toolkit-independent control interfaces. The template forwards what the
 * widgets have in common, and the derived classes add text, clicks and colours. Getters ask the
 * widget each time, so a change made by the user or by Qt is seen at once.
 */
#ifndef PLATFORM_QT_QTCONTROLS_H
#define PLATFORM_QT_QTCONTROLS_H

// The form's controls over Qt's widgets, which the window owns.

#include "Controls.h"
#include "ShapeWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

inline QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

template <typename Interface, typename Widget> class QtControl : public Interface {
public:
    // Named as the widget.
    explicit QtControl(Widget* widget)
        : Interface(widget->objectName().toStdString()), widget(widget) {}

    bool Enabled() const override { return widget->isEnabled(); }
    void SetEnabled(bool enabled) override { widget->setEnabled(enabled); }
    // Not isVisible(), which is false for every child until the window itself is shown; isHidden()
    // tells of the control's own setting.
    bool Visible() const override { return !widget->isHidden(); }
    void SetVisible(bool visible) override { widget->setVisible(visible); }
    int Left() const override { return widget->x(); }
    void SetLeft(int left) override { widget->move(left, widget->y()); }

protected:
    // Qt tells the screen readers of the change (QAccessible::NameChanged).
    void AccessibleNameChanged() override {
        widget->setAccessibleName(QString::fromStdString(this->AccessibleName()));
    }

    // Not owned: the parent widget deletes it, so no method may be called after that.
    Widget* widget;
};

class QtLabel : public QtControl<TLabel, QLabel> {
public:
    using QtControl::QtControl;
    std::string Text() const override { return widget->text().toStdString(); }
    void SetText(const std::string& text) override;
};

class QtButton : public QtControl<TButton, QPushButton> {
public:
    // The click connection captures `this`, so the object must stay at its address for as long as
    // the button can be clicked.
    explicit QtButton(QPushButton* button);
    std::string Text() const override { return widget->text().toStdString(); }
    void SetText(const std::string& text) override {
        widget->setText(QString::fromStdString(text));
    }
};

class QtEdit : public QtControl<TEdit, QLineEdit> {
public:
    using QtControl::QtControl;
    std::string Text() const override { return widget->text().toStdString(); }
    void SetText(const std::string& text) override {
        widget->setText(QString::fromStdString(text));
    }
    Rgb Colour() const override;
    void SetColour(Rgb colour) override;
    void FocusAndSelectAll() override;
};

using QtShape = QtControl<TShape, ShapeWidget>;

#endif
