/*
 * Passes the folder question and each write on to the page's scripts, and turns a non-empty
 * failure reason into an exception.
 */
#include "Folder.h"

#include "Bridge.h"
#include "SaveFile.h"

namespace Folder {

bool Chosen() {
    return PageResults::FolderChosen();
}

void Write(const std::string& fileName, const std::string& bytes) {
    const std::string failure = PageResults::WriteIntoFolder(fileName, bytes);
    if (!failure.empty())
        ThrowSaveError(fileName, PageResults::FolderName(), failure);
}

} // namespace Folder
