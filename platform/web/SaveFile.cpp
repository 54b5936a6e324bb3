#include "SaveFile.h"

#include "ResultFiles.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// clang-format off
EM_JS(int, page_has_folder, (), { return Page.folder ? 1 : 0; });
// The reason the file could not be written into the folder, none when it was.
EM_ASYNC_JS(char*, page_write_into_folder, (const char* name, const char* bytes, int size), {
    const failure = await Page.writeIntoFolder(UTF8ToString(name),
                                               HEAPU8.slice(bytes, bytes + size));
    return failure ? Page.newString(failure) : 0;
});
// clang-format on

} // namespace

// A page has no working folder: the file goes to the page's list of
// downloads and, when the user has chosen a folder, into that folder, where
// the browser replaces a file whole once its writing is closed.
void SaveFileContents(const std::string& fileName, const std::string& bytes) {
    ResultFiles::Keep(fileName, bytes);
    if (!page_has_folder())
        return;
    const std::unique_ptr<char, decltype(&std::free)> failure(
        page_write_into_folder(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())),
        &std::free);
    if (failure)
        throw FileWriteError(failure.get());
}
