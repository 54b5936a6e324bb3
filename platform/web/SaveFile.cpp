#include "SaveFile.h"

#include "Folder.h"
#include "ResultFiles.h"

// A page has no working folder: the file goes to the page's list of
// downloads, replacing its entry there, and, when the user has chosen a
// folder, into that folder, where the browser puts it in place only once it
// is complete.
void SaveFileContents(const std::string& fileName, const std::string& bytes) {
    ResultFiles::Keep(fileName, bytes);
    if (Folder::Chosen())
        Folder::Write(fileName, bytes);
}
