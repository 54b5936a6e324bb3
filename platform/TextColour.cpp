/*
 * Picks white or black text by comparing the background's luminance with mid grey's, and for
 * disabled text solves the contrast formula backwards for a grey that meets a target ratio.
 */
#include "TextColour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LegibleContrast = 3.0;

// sRGB to linear light and back.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Channel(double linear) {
    const double c =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return c * 255.0;
}

double Luminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

Rgb Grey(int level) {
    return {level, level, level};
}

} // namespace

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Sorting the two makes the argument order irrelevant, and the 0.05 keeps black from dividing
    // by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb TextColour(Rgb background, bool enabled) {
    const bool light = Luminance(background) < Luminance(Grey(128));
    const Rgb full = Grey(light ? 255 : 0);
    if (enabled)
        return full;
    // On black, white has contrast 21, so the target is 10.5. With shade 0.05 the grey needs
    // luminance 10.5 * 0.05 - 0.05 = 0.475, about 183.3 as a channel, rounded up to 184.
    const double target = std::max(LegibleContrast, Contrast(background, full) / 2);
    const double shade = Luminance(background) + 0.05;
    // Rounded away from the background, so the contrast is never below target.
    if (light)
        return Grey(std::min(255, static_cast<int>(std::ceil(Channel(target * shade - 0.05)))));
    return Grey(
        std::max(0, static_cast<int>(std::floor(Channel(std::max(0.0, shade / target - 0.05))))));
}
