#ifndef PLATFORM_WIN32_SYSTEMREASON_H
#define PLATFORM_WIN32_SYSTEMREASON_H

#include "Windows.h"

#include <string>

// Windows' own text for an error code, in the user's language, in UTF-8,
// without its full stop and line end.
std::string SystemReason(DWORD error);

#endif
