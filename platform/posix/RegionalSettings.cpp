#include "RegionalSettings.h"

#include <clocale>

// The C library knows the user's locale only once setlocale has chosen it.
void LoadRegionalSettings() {
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    if (conventions->decimal_point && *conventions->decimal_point)
        Regional.decimalSeparator = conventions->decimal_point;
    Regional.thousandsSeparator = conventions->thousands_sep ? conventions->thousands_sep : "";
}
