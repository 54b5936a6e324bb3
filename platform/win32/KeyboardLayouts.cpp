/*
 * Switches the thread to an installed Korean keyboard layout while a box has the focus, then back
 * to the layout it replaced.
 */
#include "KeyboardLayouts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool IsKorean(HKL layout) {
    return LOWORD(reinterpret_cast<UINT_PTR>(layout)) == KoreanLanguage;
}

} // namespace

std::optional<HKL> KoreanLayoutFor(std::span<const HKL> installed, HKL current) {
    if (IsKorean(current))
        return std::nullopt;
    const auto korean = std::find_if(installed.begin(), installed.end(), IsKorean);
    if (korean == installed.end())
        return std::nullopt;
    return *korean;
}

void KoreanInput::BoxFocused() {
    // The call without a buffer only returns the count; the second fills the list, which is cut to
    // what was really copied.
    std::vector<HKL> installed(static_cast<std::size_t>(GetKeyboardLayoutList(0, nullptr)));
    installed.resize(static_cast<std::size_t>(
        GetKeyboardLayoutList(static_cast<int>(installed.size()), installed.data())));
    // ActivateKeyboardLayout returns the layout it replaced, or null on failure, which leaves
    // BoxLeft nothing to restore.
    if (const auto korean = KoreanLayoutFor(installed, GetKeyboardLayout(0)))
        previous = ActivateKeyboardLayout(*korean, 0);
}

// From box to box the layout goes back and is taken again within one focus
// change, which nothing shows.
void KoreanInput::BoxLeft() {
    if (previous)
        ActivateKeyboardLayout(std::exchange(previous, nullptr), 0);
}
