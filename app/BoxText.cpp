/*
 * Works out text greys from WCAG-style contrast: levels become linear luminance, the target
 * contrast is solved there, and the result is turned back into a level.
 */
#include "BoxText.h"

#include "PatternGrid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LegibleContrast = 3.0;

// sRGB level to linear light and back.
double Luminance(int level) {
    const double c = level / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LevelOf(double luminance) {
    const double c =
        luminance <= 0.0031308 ? luminance * 12.92 : 1.055 * std::pow(luminance, 1 / 2.4) - 0.055;
    return c * 255.0;
}

} // namespace

double Contrast(int levelA, int levelB) {
    const double a = Luminance(levelA), b = Luminance(levelB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int BoxTextLevel(int level, bool enabled) {
    const bool light = NeedsLightText(level);
    const int full = light ? 255 : 0;
    if (enabled)
        return full;
    // Half the full contrast, but not under the legible minimum. White on black has 21, so the
    // target is 10.5 and the disabled text becomes level 184.
    const double target = std::max(LegibleContrast, Contrast(level, full) / 2);
    // The 0.05 is the same offset Contrast adds, so it is taken off again once the target has been
    // applied.
    const double background = Luminance(level) + 0.05;
    // Rounded away from the background, so the contrast is never below target.
    if (light)
        return std::min(255, static_cast<int>(std::ceil(LevelOf(target * background - 0.05))));
    return std::max(
        0, static_cast<int>(std::floor(LevelOf(std::max(0.0, background / target - 0.05)))));
}
