#ifndef PLATFORM_TEXTCOLOUR_H
#define PLATFORM_TEXTCOLOUR_H

// The text on a control painted in a colour of the program's: light on dark
// backgrounds and dark on light ones, and dimmed while the control is
// disabled, as disabled text is elsewhere, yet still legible.

#include "FormLayout.h"

// Contrast ratio of two colours from their relative luminance: 1 for equal
// colours, 21 for black on white.
double Contrast(Rgb a, Rgb b);

// The colour of text on `background`. Enabled it is white on backgrounds
// darker than the mid grey 128 and black on the others; disabled it is the grey
// on the same side with half that contrast, but at least 3:1.
Rgb TextColour(Rgb background, bool enabled);

#endif
