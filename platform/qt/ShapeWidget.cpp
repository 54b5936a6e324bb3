#include "ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {}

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
