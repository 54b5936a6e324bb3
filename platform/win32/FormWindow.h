#ifndef PLATFORM_WIN32_FORMWINDOW_H
#define PLATFORM_WIN32_FORMWINDOW_H

#include "Controls.h"
#include "Windows.h"

// A form's window with Windows' own controls, named as the form description
// names them: a fixed-size dialog frame centred on the monitor's work area,
// laid out at the monitor's DPI, with the form's tab order.
std::unique_ptr<TFormWindow> CreateWin32FormWindow(const FormLayout& layout);

// Whether `window` is a form's top-level window, which keyboard navigation
// goes through as in a dialog box.
bool IsFormWindow(HWND window);

// The form window of the calling thread; null when there is none.
HWND FormWindowOfThread();

// The top-level window of a window this platform created, for the tests and
// tools that look at it.
HWND HandleOf(const TFormWindow& window);

#endif
