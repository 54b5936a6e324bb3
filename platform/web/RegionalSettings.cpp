#include "RegionalSettings.h"

#include "PageElements.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(char*, page_number_separator, (int decimal), {
    return Page.newString(Page.numberSeparators()[decimal ? "decimal" : "group"]);
});
// clang-format on

std::string Separator(bool decimal) {
    return TakePageString(page_number_separator(decimal)).get();
}

} // namespace

// A page has no C locale: the separators are those the browser's language
// writes numbers with.
void LoadRegionalSettings() {
    const std::string decimal = Separator(true);
    if (!decimal.empty())
        Regional.decimalSeparator = decimal;
    Regional.thousandsSeparator = Separator(false);
}
