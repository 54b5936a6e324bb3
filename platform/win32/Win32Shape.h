#ifndef PLATFORM_WIN32_WIN32SHAPE_H
#define PLATFORM_WIN32_WIN32SHAPE_H

#include "Win32Control.h"

// The marker: a filled rectangle with a black outline.
class Win32Shape : public Win32Control<TShape> {
public:
    Win32Shape(HWND parent, const ShapeSpec& entry, FormResources& resources);

private:
    static const wchar_t* ShapeClass();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    Rgb fill;
};

#endif
