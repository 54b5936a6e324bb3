#ifndef PLATFORM_SAVEFILE_H
#define PLATFORM_SAVEFILE_H

#include <stdexcept>
#include <string>

// The file could not be created, written or put in place; the message names the
// file, its folder and the reason.
class FileWriteError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reasons a save fails for that read the same on every system; any other
// failure is told in the system's own words.
namespace SaveReason {
// A folder stands where the file should be.
inline constexpr const char* IsFolder = "it is a folder";
// No new file may be made in the folder, and the file cannot be written in
// place.
inline constexpr const char* FolderReadOnly = "the folder is read-only";
// The user may not write the existing file.
inline constexpr const char* FileReadOnly = "the file is read-only";
} // namespace SaveReason

// Throws FileWriteError with the message
// Could not save "<fileName>" in <folder>: <reason>
// `folder` being the absolute folder the file is saved in, since the working
// folder of a program started from a menu is shown nowhere.
[[noreturn]] void ThrowSaveError(const std::string& fileName, const std::string& folder,
                                 const std::string& reason);

// Makes `bytes` the whole content of `fileName`, written exactly as given.
// Every front end replaces an existing file whole: the new content is
// complete before it takes the old one's place, so that the file is either
// the old one or the complete new one; only where a folder takes no new file
// but the file itself is writable may a system write it in place. A save that
// fails throws FileWriteError through ThrowSaveError, with a SaveReason where
// one applies, and leaves no temporary file behind. What else a save keeps of
// the file and what it waits for are each system's own, said where it is
// implemented (posix/, win32/, web/).
void SaveFileContents(const std::string& fileName, const std::string& bytes);

#endif
