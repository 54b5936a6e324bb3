#ifndef PLATFORM_WIN32_KEYBOARDLAYOUTS_H
#define PLATFORM_WIN32_KEYBOARDLAYOUTS_H

#include "Windows.h"

#include <optional>
#include <span>

// The language of Korean keyboard layouts, the low word of their handles.
constexpr LANGID KoreanLanguage = MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN);

// The layout to type a box with: of the `installed` ones the first Korean one,
// none while `current` is Korean already or where none is installed.
std::optional<HKL> KoreanLayoutFor(std::span<const HKL> installed, HKL current);

// The boxes are typed with the Korean input method where the user has it:
// the first box to get the focus switches to it, the focus leaving the boxes
// switches back to the layout before.
class KoreanInput {
public:
    void BoxFocused();
    void BoxLeft();

private:
    HKL previous = nullptr; // while a box has the focus with the Korean layout
};

#endif
