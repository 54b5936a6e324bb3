// The window's widgets at their places with their texts and fonts, and no
// logic: what start-up and memory of pca-test are compared with.
#include "FormDescription.h"
#include "qt/FormFont.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    using namespace FormDescription;
    // Qt needs the application object before any widget. Declared first, it also outlives the
    // window.
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(Form.caption);
    window.setFixedSize(Form.clientWidth, Form.clientHeight);
    window.setFont(FormFont(Form, Form.font));
    for (const LabelSpec& entry : Labels) {
        // The window is the parent and deletes the label, as it does the other widgets made with
        // new here. The captions hold Korean text, hence the UTF-8 conversion.
        auto* label = new QLabel(QString::fromUtf8(entry.caption), &window);
        label->setFont(FormFont(Form, entry.font));
        label->move(entry.left, entry.top);
    }
    for (const ButtonSpec& entry : Buttons)
        (new QPushButton(entry.caption, &window))
            ->setGeometry(entry.left, entry.top, entry.width, entry.height);
    // Defaults are indexed from 0 but boxes are numbered from 1, so defaults[0] goes to the place
    // of box 1.
    for (const GridSpec& entry : Grids)
        for (int b = 0; b < 9; ++b)
            (new QLineEdit(entry.defaults[b], &window))
                ->setGeometry(BoxLeft(entry, Box, b + 1), BoxTop(entry, Box, b + 1), Box.width,
                              Box.height);
    (new QWidget(&window))->setGeometry(Marker.left, Marker.top, Marker.width, Marker.height);
    // Shows the children too, as they were all added before; one added later would need its own
    // show.
    window.show();
    return application.exec();
}
