#include "ShapeWidget.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A screen reader meets the marker as a picture with its name ("nearest:
// x2"), as the page's is, rather than as a plain panel (AT-SPI's filler).
QAccessibleInterface* MarkerAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(ShapeWidget::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(MarkerAccessible), true);
    (void)installed;
}

void ShapeWidget::setFillColour(const QColor& colour) {
    fill = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    // Black underneath with the fill inset by a pixel: an outline that stays
    // whole at any scale.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill);
}
