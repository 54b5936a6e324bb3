#include "RegionalSettings.h"

#include "Bridge.h"

// A page has no C locale: the separators are those the browser's language
// writes numbers with.
void LoadRegionalSettings() {
    const std::string decimal = PageNumbers::DecimalSeparator();
    if (!decimal.empty())
        Regional.decimalSeparator = decimal;
    Regional.thousandsSeparator = PageNumbers::GroupSeparator();
}
