/*
 * Paints a solid outlined rectangle and repaints it when the colour changes.
 */
#include "Shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::setFillColour(const QColor& colour) {
    fill = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill);
    painter.setPen(Qt::black);
    // Qt draws a one-pixel outline one pixel beyond the given size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
