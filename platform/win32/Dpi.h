#ifndef PLATFORM_WIN32_DPI_H
#define PLATFORM_WIN32_DPI_H

#include "Windows.h"

// The form's lengths are pixels at 96 dots per inch; a window turns them into
// its own at the DPI of the monitor it is on.
struct Dpi {
    UINT dotsPerInch = USER_DEFAULT_SCREEN_DPI;

    int Pixels(int formPixels) const {
        return MulDiv(formPixels, static_cast<int>(dotsPerInch), USER_DEFAULT_SCREEN_DPI);
    }
};

#endif
