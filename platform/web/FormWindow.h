#ifndef PLATFORM_WEB_FORMWINDOW_H
#define PLATFORM_WEB_FORMWINDOW_H

#include "Controls.h"

#include <memory>

// The form as part of the page: its controls over the elements of the markup
// the page was built with (FormMarkup.h), one CSS pixel for one form pixel.
std::unique_ptr<TFormWindow> CreateWebFormWindow(const FormLayout& layout);

#endif
