#include "ResultFiles.h"

#include "Dialogs.h"
#include "Folder.h"
#include "ZipArchive.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// clang-format off
EM_JS(void, page_list_result_file, (const char* name, const char* bytes, int size), {
    Page.listResultFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, page_show_result_files, (const char* zip, int size), {
    Page.showResultFiles(HEAPU8.slice(zip, zip + size));
});
// clang-format on

std::vector<ZipMember> files;
bool saving = false; // a handler has saved a file since the last list

DosTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {std::max(local.tm_year + 1900, 1980),
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

} // namespace

namespace ResultFiles {

void Keep(const std::string& fileName, const std::string& bytes) {
    if (!saving)
        files.clear();
    saving = true;
    const auto same = std::find_if(files.begin(), files.end(),
                                   [&](const ZipMember& file) { return file.name == fileName; });
    if (same != files.end())
        same->bytes = bytes;
    else
        files.push_back({fileName, bytes});
}

void Publish() {
    if (!saving)
        return;
    saving = false;
    for (const ZipMember& file : files)
        page_list_result_file(file.name.c_str(), file.bytes.data(),
                              static_cast<int>(file.bytes.size()));
    const std::string zip = StoredZip(files, Now());
    page_show_result_files(zip.data(), static_cast<int>(zip.size()));
}

} // namespace ResultFiles

// The page script calls this once the user has chosen a folder: the listed
// files go there at once. A file that cannot be written is reported as a
// failed save, and the files after it are not written.
extern "C" EMSCRIPTEN_KEEPALIVE void page_save_listed_files() {
    try {
        for (const ZipMember& file : files)
            Folder::Write(file.name, file.bytes);
    } catch (...) {
        ShowCurrentException();
    }
}
