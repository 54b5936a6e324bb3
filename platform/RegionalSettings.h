#ifndef PLATFORM_REGIONALSETTINGS_H
#define PLATFORM_REGIONALSETTINGS_H

#include "Conversions.h"

// Fills Regional from the user's locale, each front end its own way (in its
// folder: the system's settings, the browser's language): the program calls
// it once when it starts.
void LoadRegionalSettings();

#endif
