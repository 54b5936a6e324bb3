#include "SaveFile.h"

#include "Folder.h"
#include "ResultFiles.h"

// A page has no working folder: the file goes to the page's list of
// downloads and, when the user has chosen a folder, into that folder.
void SaveFileContents(const std::string& fileName, const std::string& bytes) {
    ResultFiles::Keep(fileName, bytes);
    if (Folder::Chosen())
        Folder::Write(fileName, bytes);
}
