#include "RegionalSettings.h"

#include "Utf16.h"
#include "Windows.h"

namespace {

// One of the user's settings in UTF-8; empty when Windows has none. The C
// runtime's localeconv would give it in the ANSI code page instead.
std::string UserLocaleInfo(LCTYPE item) {
    const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring value(static_cast<std::size_t>(size), L'\0');
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, value.data(), size) <= 0)
        return {};
    value.resize(static_cast<std::size_t>(size - 1)); // the terminating NUL
    return ToUtf8(value);
}

} // namespace

void LoadRegionalSettings() {
    const std::string decimal = UserLocaleInfo(LOCALE_SDECIMAL);
    if (!decimal.empty())
        Regional.decimalSeparator = decimal;
    Regional.thousandsSeparator = UserLocaleInfo(LOCALE_STHOUSAND);
}
