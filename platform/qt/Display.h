#ifndef PLATFORM_QT_DISPLAY_H
#define PLATFORM_QT_DISPLAY_H

#include <string>

// Why Qt would find no display to open a window on, in one line for the
// user; empty when there is one. Asked before the application object exists,
// since Qt aborts the program when its platform cannot start. A platform
// named on the command line or in QT_QPA_PLATFORM is left to Qt, and so is
// a Wayland display where Qt has its Wayland plugin.
std::string MissingDisplay(int argc, char** argv);

#endif
