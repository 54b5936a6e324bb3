#ifndef PLATFORM_WEB_FORMMARKUP_H
#define PLATFORM_WEB_FORMMARKUP_H

// The form as HTML, written into the page when it is built, so that the
// browser paints the form as soon as it has read it, before the WebAssembly
// has started; the program then finds each control by its name.

#include "FormLayout.h"

#include <string>

// The window: its caption and the form with every control of the
// description at its place, in the form's fonts, with its state.
std::string FormMarkup(const FormLayout& layout);

// `shell` with "{{{ CAPTION }}}" replaced by the form's caption and
// "{{{ FORM }}}" by its markup.
std::string PageShell(const std::string& shell, const FormLayout& layout);

#endif
