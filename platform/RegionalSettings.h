#ifndef PLATFORM_REGIONALSETTINGS_H
#define PLATFORM_REGIONALSETTINGS_H

#include "Conversions.h"

// Fills Regional from the user's locale, each system its own way (in posix/
// and win32/): the program calls it once when it starts.
void LoadRegionalSettings();

#endif
