#include "Folder.h"

#include "SaveFile.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// clang-format off
EM_JS(int, page_folder_chosen, (), { return Page.folder ? 1 : 0; });
EM_JS(char*, page_folder_name, (), { return Page.newString(Page.folder.name); });
// The browser's reason the file could not be written, none when it was.
EM_ASYNC_JS(char*, page_write_into_folder, (const char* name, const char* bytes, int size), {
    const failure = await Page.writeIntoFolder(UTF8ToString(name),
                                               HEAPU8.slice(bytes, bytes + size));
    return failure ? Page.newString(failure) : 0;
});
// clang-format on

using PageString = std::unique_ptr<char, decltype(&std::free)>;

} // namespace

namespace Folder {

bool Chosen() {
    return page_folder_chosen();
}

void Write(const std::string& fileName, const std::string& bytes) {
    const PageString failure(
        page_write_into_folder(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())),
        &std::free);
    if (failure)
        ThrowSaveError(fileName, PageString(page_folder_name(), &std::free).get(), failure.get());
}

} // namespace Folder
