#ifndef PLATFORM_QT_FORMWINDOW_H
#define PLATFORM_QT_FORMWINDOW_H

#include "Controls.h"

#include <QWidget>

// A form's window as Qt widgets, named as the form description names its
// controls: a fixed-size dialog window centred on the screen.
std::unique_ptr<TFormWindow> CreateQtFormWindow(const FormLayout& layout);

// The top-level widget of a window this platform created, for the tests and
// tools that look at it.
QWidget& WidgetOf(const TFormWindow& window);

#endif
