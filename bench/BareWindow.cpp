// The window's widgets at their places with their texts and fonts, and no
// logic: what start-up and memory of pca-test are compared with.
#include "FormDescription.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    using namespace FormDescription;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(Form.caption);
    window.setFixedSize(Form.clientWidth, Form.clientHeight);
    QFont font(Form.fontFamily);
    font.setFamilies({Form.fontFamily, "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setPixelSize(Form.font.pixelHeight);
    window.setFont(font);
    for (const LabelSpec& spec : Labels) {
        auto* label = new QLabel(QString::fromUtf8(spec.caption), &window);
        QFont labelFont = font;
        labelFont.setPixelSize(spec.font.pixelHeight);
        labelFont.setBold(spec.font.bold);
        label->setFont(labelFont);
        label->move(spec.left, spec.top);
    }
    for (const ButtonSpec& spec : Buttons)
        (new QPushButton(spec.caption, &window))
            ->setGeometry(spec.left, spec.top, spec.width, spec.height);
    for (const GridSpec& spec : Grids)
        for (int b = 0; b < 9; ++b)
            (new QLineEdit(spec.defaults[b], &window))
                ->setGeometry(spec.left + b % 3 * BoxSpacing, spec.top + b / 3 * BoxSpacing,
                              BoxWidth, BoxHeight);
    (new QWidget(&window))->setGeometry(Marker.left, Marker.top, Marker.width, Marker.height);
    window.show();
    return application.exec();
}
