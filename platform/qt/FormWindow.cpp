/*
 * Builds a form's window out of Qt widgets. The constructor styles and sizes the top-level widget,
 * then WalkForm calls back the private visitor methods, which each create a child widget and pass
 * a control wrapping it to Add. Buttons and boxes also go through Chain, so the order of the walk
 * becomes the Tab order. A close event reaches the form through the callback given to the
 * top-level widget.
 */
#include "FormWindow.h"

#include "FormFont.h"
#include "QtControls.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QScreen>

#include <utility>

namespace {

// The drawing of the menu entry, in every size it was rendered.
QIcon ToolIcon() {
    QIcon icon;
    for (const QString& image : QDir(":/icons").entryList({"*.png"}))
        icon.addFile(":/icons/" + image);
    return icon;
}

class FormWidget : public QWidget {
public:
    explicit FormWidget(std::function<void()> closing)
        : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
          closing(std::move(closing)) {}

protected:
    // The callback runs first, while the window is still on screen; Qt hides it only after this
    // returns with the event accepted.
    void closeEvent(QCloseEvent* event) override {
        closing();
        event->accept();
    }

private:
    std::function<void()> closing;
};

class QtFormWindow : public TFormWindow, private FormVisitor {
public:
    explicit QtFormWindow(const FormLayout& layout)
        : layout(layout), widget([this] { Closing(); }) {
        CreateControls();
        CentreOnScreen();
    }

    void Show() override { widget.show(); }
    QWidget& Widget() { return widget; }

private:
    void CreateControls();
    void Button(const ButtonSpec& entry, int tabPlace) override;
    void Box(const GridSpec& grid, int b, int tabPlace) override;
    void Label(const LabelSpec& entry) override;
    void Shape(const ShapeSpec& marker) override;
    void Chain(QWidget* next);
    void CentreOnScreen();

    const FormLayout layout;
    // Parent of the child widgets, so Qt deletes them with it. Members are destroyed before base
    // classes: a control that a base keeps through Add outlives its widget and must not touch it
    // in its destructor.
    FormWidget widget;
    QWidget *first = nullptr, *previous = nullptr; // of the tab chain
};

void QtFormWindow::CreateControls() {
    const FormSpec& form = layout.form;
    widget.setObjectName("Form1");
    widget.setWindowTitle(QString::fromUtf8(form.caption));
    widget.setWindowIcon(ToolIcon());
    widget.setFixedSize(form.clientWidth, form.clientHeight);
    widget.setFont(FormFont(form, form.font));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget.setPalette(palette);

    WalkForm(layout, *this);
    // The window starts in its first control as Tab would reach it: a box with
    // its text selected, so that typing replaces it.
    if (first)
        first->setFocus(Qt::TabFocusReason);
    // The cast gives null both for a button and for a form with no tab stops, so only a text box
    // is selected.
    if (auto* box = qobject_cast<QLineEdit*>(first))
        box->selectAll();
}

void QtFormWindow::Button(const ButtonSpec& entry, int) {
    auto* button = new QPushButton(QString::fromUtf8(entry.caption), &widget);
    // The name must be set before QtButton is constructed, since QtControl reads it from the
    // widget once; the other visitor methods keep the same order.
    button->setObjectName(entry.name);
    button->setGeometry(entry.left, entry.top, entry.width, entry.height);
    button->setEnabled(entry.enabled);
    Chain(button);
    Add(std::make_unique<QtButton>(button));
}

void QtFormWindow::Box(const GridSpec& grid, int b, int) {
    // Boxes are numbered from 1, so box 1 takes defaults[0].
    auto* box = new QLineEdit(QString::fromUtf8(grid.defaults[b - 1]), &widget);
    box->setObjectName(QString::fromStdString(BoxName(grid, b)));
    box->setGeometry(BoxLeft(grid, layout.box, b), BoxTop(grid, layout.box, b), layout.box.width,
                     layout.box.height);
    box->setEnabled(grid.enabled);
    Chain(box);
    Add(std::make_unique<QtEdit>(box));
}

void QtFormWindow::Label(const LabelSpec& entry) {
    auto* label = new QLabel(&widget);
    label->setObjectName(entry.name);
    label->setFont(FormFont(layout.form, entry.font));
    if (entry.teal) {
        QPalette teal = label->palette();
        teal.setColor(QPalette::WindowText, ToQColor(layout.teal));
        label->setPalette(teal);
    }
    label->move(entry.left, entry.top);
    auto control = std::make_unique<QtLabel>(label);
    // Set through the control, not the QLabel, because QtLabel::SetText also fits the size to the
    // text. The font has to be in place by then, or the label would be measured in the wrong one.
    control->SetText(entry.caption);
    Add(std::move(control));
}

void QtFormWindow::Shape(const ShapeSpec& marker) {
    auto* shape = new ShapeWidget(&widget);
    shape->setObjectName(marker.name);
    shape->setGeometry(marker.left, marker.top, marker.width, marker.height);
    shape->setFillColour(ToQColor(marker.fill));
    shape->setVisible(marker.visible);
    Add(std::make_unique<QtShape>(shape));
}

void QtFormWindow::Chain(QWidget* next) {
    // For A, B, C in turn this links A to B, then B to C, and `first` stays A. Disabled widgets
    // are linked too, so they have their place once enabled.
    if (previous)
        QWidget::setTabOrder(previous, next);
    else
        first = next;
    previous = next;
}

// Without a window manager nobody else places the window.
void QtFormWindow::CentreOnScreen() {
    if (const QScreen* screen = widget.screen()) {
        // Needs the fixed size set earlier. A 400 by 300 client area on a free area of 1920 by
        // 1080 at the origin lands at (760, 390).
        QRect client = widget.rect();
        client.moveCenter(screen->availableGeometry().center());
        widget.setGeometry(client);
    }
}

} // namespace

std::unique_ptr<TFormWindow> CreateQtFormWindow(const FormLayout& layout) {
    return std::make_unique<QtFormWindow>(layout);
}

QWidget& WidgetOf(const TFormWindow& window) {
    // The downcast is unchecked, so the window must come from CreateQtFormWindow.
    return const_cast<QtFormWindow&>(static_cast<const QtFormWindow&>(window)).Widget();
}
