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
// place. On Windows only a write-protected drive says so; a folder whose
// security or Controlled folder access refuses a new file gets Windows' words.
inline constexpr const char* FolderReadOnly = "the folder is read-only";
// The user may not write the existing file (Windows: it is marked read-only).
inline constexpr const char* FileReadOnly = "the file is read-only";
} // namespace SaveReason

// Throws FileWriteError with the message
// Could not save "<fileName>" in <folder>: <reason>
// `folder` being the absolute folder the file is saved in, since the working
// folder of a program started from a menu is shown nowhere.
[[noreturn]] void ThrowSaveError(const std::string& fileName, const std::string& folder,
                                 const std::string& reason);

// Makes `bytes` the whole content of `fileName`, written exactly as given, and
// replaces an existing file of that name atomically: the content goes to a
// temporary file in the same folder first, which is then put in place of the
// target, so the target is either the old file or the complete new one.
// What the user set about the file holds as if it were written into:
// - an existing file keeps its permission bits (Linux), or its attributes and
//   security (Windows: ReplaceFileW); a new one gets those of a plain new file;
// - a file the user may not write (Windows: a read-only one) is left alone and
//   the save fails;
// - a symbolic link stays, and the file it leads to gets the content; on
//   Windows a link that leads nowhere fails rather than become a file;
// - a device or FIFO takes the bytes itself (Linux);
// - when the folder takes no new file but the file itself is writable, the
//   file is written in place: the one case where a file is not replaced
//   atomically.
// On Windows a file that another program holds open without sharing it for
// writing (a spreadsheet showing it) fails the save, naming the file, and a
// hold that ends within about a second (a virus scanner or search indexer
// reading the new file) is waited for.
// Throws FileWriteError through ThrowSaveError, with a SaveReason where one
// applies, and leaves no temporary file on failure. Each operating system has
// its own implementation.
void SaveFileContents(const std::string& fileName, const std::string& bytes);

#endif
