// Run with QT_SCALE_FACTOR set: at any scale every caption and every box text
// fits its control.
#include "QtFormTest.h"

#include <QAccessible>
#include <cstdlib>

namespace {

TEST_F(QtFormTest, NothingIsClippedAtThisScale) {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    ASSERT_NE(factor, nullptr) << "run with QT_SCALE_FACTOR set";
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), std::atof(factor));
    FullRun();

    for (QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), window->width()) << label->text().toStdString();
    }
    // A box whose text does not fit scrolls it with the cursor; one that fits
    // looks the same with the cursor at either end.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        box->setText("255");
        box->setCursorPosition(0);
        const QImage start = box->grab().toImage();
        box->setCursorPosition(3);
        EXPECT_EQ(box->grab().toImage(), start) << box->objectName().toStdString();
    }
}

} // namespace
