#ifndef PLATFORM_SAVEFILE_H
#define PLATFORM_SAVEFILE_H

#include <stdexcept>
#include <string>

// The file could not be created, written or put in place; the message names the
// file and the system's reason.
class FileWriteError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes `bytes` the whole content of `fileName`, written exactly as given, and
// replaces an existing file of that name atomically: the content goes to a
// temporary file in the same folder first, which is then put in place of the
// target, so the target is either the old file or the complete new one.
// Throws FileWriteError and leaves no temporary file on failure. Each operating
// system has its own implementation.
void SaveFileContents(const std::string& fileName, const std::string& bytes);

#endif
