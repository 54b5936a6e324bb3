/*
 * Gathers the files a button's handler saves and gives them to the page as one list. Keep fills
 * `saved`; Publish, called after the handler, moves it to `listed`, from which Bytes and
 * SaveListedIntoFolder serve. Until then the earlier list stays whole.
 */
#include "ResultFiles.h"

#include "Bridge.h"
#include "Dialogs.h"
#include "Folder.h"
#include "ZipArchive.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

std::vector<ZipMember> saved;  // by the handler running, once it has saved
std::vector<ZipMember> listed; // the page's list
DosTime listedAt{};
std::string zip;     // of the listed files, while the page reads it
bool saving = false; // a handler has saved a file since the last list

DosTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DosTimeOf(local);
}

// Counts CR LF pairs, so a last line without one is left out: "a\r\nb" gives 1.
int LineCount(const std::string& bytes) {
    int lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2))
        ++lines;
    return lines;
}

} // namespace

namespace ResultFiles {

void Keep(const std::string& fileName, const std::string& bytes) {
    if (!saving)
        saved.clear();
    saving = true;
    const auto same = std::find_if(saved.begin(), saved.end(),
                                   [&](const ZipMember& file) { return file.name == fileName; });
    if (same != saved.end())
        same->bytes = bytes;
    else
        saved.push_back({fileName, bytes});
}

void Publish() {
    // A handler that saved nothing leaves the page's list as it was.
    if (!saving)
        return;
    saving = false;
    listed = std::move(saved);
    saved.clear();
    listedAt = Now();
    // The archive belonged to the list before; Bytes builds the new one when asked.
    zip.clear();
    for (const ZipMember& file : listed)
        PageResults::Add(file.name, LineCount(file.bytes), static_cast<int>(file.bytes.size()));
    PageResults::Show();
}

std::string_view Bytes(int index) {
    const int count = static_cast<int>(listed.size());
    if (index >= 0 && index < count)
        return listed[index].bytes;
    // With three files listed, 0 to 2 give the files and 3 the archive.
    if (index != count)
        return {};
    // Kept in `zip` because the returned view points into it.
    zip = StoredZip(listed, listedAt);
    return zip;
}

void SaveListedIntoFolder() {
    try {
        for (const ZipMember& file : listed)
            Folder::Write(file.name, file.bytes);
    } catch (...) {
        ShowCurrentException();
    }
}

} // namespace ResultFiles
