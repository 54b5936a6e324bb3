#ifndef APP_BOXTEXT_H
#define APP_BOXTEXT_H

// The text on a box painted in its grey: light on dark boxes and dark on light
// ones, and dimmed while the box is disabled, as disabled text is elsewhere,
// yet still legible.

// Contrast ratio of two grey levels (0 to 255) from their relative luminance:
// 1 for equal greys, 21 for black on white.
double Contrast(int levelA, int levelB);

// The grey level of the text on a box of grey `level`. Enabled it is white or
// black; disabled it is the grey on the same side with half that contrast, but
// at least 3:1.
int BoxTextLevel(int level, bool enabled);

#endif
