#ifndef PLATFORM_WIN32_MESSAGELOOP_H
#define PLATFORM_WIN32_MESSAGELOOP_H

#include "Windows.h"

// Hands one message of the thread's queue on; a form window's keyboard
// navigation (Tab, Shift+Tab, Enter and Space on buttons) comes first, as in
// a dialog box.
void DispatchThreadMessage(MSG& message);

// Dispatches the thread's messages until WM_QUIT and returns its exit code.
int RunMessageLoop();

#endif
