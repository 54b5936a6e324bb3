/*
 * Keeps one colour, white until set; the setter stores it and asks for a repaint, and paintEvent
 * reads it when Qt next draws.
 */
#ifndef PLATFORM_QT_SHAPEWIDGET_H
#define PLATFORM_QT_SHAPEWIDGET_H

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel black outline.
class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    QColor fillColour() const { return fill; }
    void setFillColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill = Qt::white;
};

#endif
