#include "Folder.h"

#include "PageElements.h"
#include "SaveFile.h"

#include <emscripten.h>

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

} // namespace

namespace Folder {

bool Chosen() {
    return page_folder_chosen();
}

void Write(const std::string& fileName, const std::string& bytes) {
    const PageString failure = TakePageString(
        page_write_into_folder(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())));
    if (failure)
        ThrowSaveError(fileName, TakePageString(page_folder_name()).get(), failure.get());
}

} // namespace Folder
