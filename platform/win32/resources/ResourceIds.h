#ifndef PLATFORM_WIN32_RESOURCES_RESOURCEIDS_H
#define PLATFORM_WIN32_RESOURCES_RESOURCEIDS_H

// Read by the resource compiler as well as by C++. The tool's icon is the
// first icon group, the one Explorer and shortcuts show for the program.
#define ToolIconId 1

#endif
