// The window's widgets at their places with their texts and fonts, and no
// logic: what start-up and memory of pca-test are compared with.
#include "FormDescription.h"
#include "qt/FormFont.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

using namespace FormDescription;

// Each control a plain widget of its kind.
class BareControls : public FormVisitor {
public:
    explicit BareControls(QWidget& window) : window(window) {}

    void Button(const ButtonSpec& entry, int) override {
        (new QPushButton(entry.caption, &window))
            ->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
    void Box(const GridSpec& grid, int b, int) override {
        const BoxSpec& boxes = FormDescription::Box;
        (new QLineEdit(grid.defaults[b - 1], &window))
            ->setGeometry(BoxLeft(grid, boxes, b), BoxTop(grid, boxes, b), boxes.width,
                          boxes.height);
    }
    void Label(const LabelSpec& entry) override {
        auto* label = new QLabel(QString::fromUtf8(entry.caption), &window);
        label->setFont(FormFont(Form, entry.font));
        label->move(entry.left, entry.top);
    }
    void Shape(const ShapeSpec& marker) override {
        (new QWidget(&window))->setGeometry(marker.left, marker.top, marker.width, marker.height);
    }

private:
    QWidget& window;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(Form.caption);
    window.setFixedSize(Form.clientWidth, Form.clientHeight);
    window.setFont(FormFont(Form, Form.font));
    BareControls controls(window);
    WalkForm(Layout, controls);
    window.show();
    return application.exec();
}
