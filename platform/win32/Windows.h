#ifndef PLATFORM_WIN32_WINDOWS_H
#define PLATFORM_WIN32_WINDOWS_H

// <windows.h> as our code includes it: the wide-character API of Windows 10
// (per-monitor DPI), no min and max macros, and none of the macros that would
// rename our own MessageBox and CreateWindow.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>
#undef MessageBox
#undef CreateWindow

#endif
