#ifndef PLATFORM_WEB_RESULTFILES_H
#define PLATFORM_WEB_RESULTFILES_H

// The files a handler saved, kept here alone for the page's list of
// downloads: the page asks for a file's bytes when it is downloaded, drawn
// or written into a folder.

#include <string>
#include <string_view>

namespace ResultFiles {

// Keeps `bytes` as the content of `fileName`. The first file a handler saves
// starts a new list; one saved again replaces its entry.
void Keep(const std::string& fileName, const std::string& bytes);

// After a handler: when it saved files, they become the page's list, in the
// order they were first saved, dated now, in place of the list before.
void Publish();

// The bytes of listed file `index`, or for the index after the last a zip
// archive of them all; none for any other index. They stay valid until the
// next call or the next list.
std::string_view Bytes(int index);

// Writes the listed files into the folder the user has just chosen. A file
// that cannot be written is reported as a failed save, and the files after
// it are not written.
void SaveListedIntoFolder();

} // namespace ResultFiles

#endif
