#ifndef PLATFORM_WEB_FORMWINDOW_H
#define PLATFORM_WEB_FORMWINDOW_H

#include "Controls.h"

#include <memory>

// The form as part of the page: its elements at the description's places,
// one CSS pixel for one of the form's pixels.
std::unique_ptr<TFormWindow> CreateWebFormWindow(const FormLayout& layout);

#endif
