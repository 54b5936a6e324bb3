#ifndef APP_SHAPE_H
#define APP_SHAPE_H

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel black outline.
class TShape : public QWidget {
    Q_OBJECT

public:
    explicit TShape(QWidget* parent = nullptr);

    QColor fillColour() const { return fill; }
    void setFillColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill = Qt::white;
};

#endif
