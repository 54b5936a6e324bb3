#ifndef PLATFORM_WEB_RESULTFILES_H
#define PLATFORM_WEB_RESULTFILES_H

// The files a handler saved, kept for the page's list of downloads.

#include <string>

namespace ResultFiles {

// Keeps `bytes` as the content of `fileName`. The first file a handler saves
// starts a new list; one saved again replaces its entry.
void Keep(const std::string& fileName, const std::string& bytes);

// After a handler: when it saved files, the page lists them, in the order
// they were first saved, with one zip archive of them all.
void Publish();

} // namespace ResultFiles

#endif
