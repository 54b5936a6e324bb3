/*
 * Decides at run time whether the process should move its working folder to the user's Documents.
 * ChooseWorkingFolder gathers the facts from Windows and makes the change, while
 * ChosenWorkingFolder decides from its arguments alone. SameFolder compares paths as text, so
 * short names are expanded before the paths reach it.
 */
#include "WorkingFolder.h"

#include "Windows.h"
#include "WindowsPaths.h"

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>

namespace {

// Brings the spellings of a path to one form: "\\?\C:\Work/" becomes "C:\Work".
std::wstring Normalised(const std::wstring& given) {
    std::wstring path = WithoutTrailingSeparator(UserPath(given));
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// A path as the file system spells it: long names, not "PROGRA~1".
std::wstring LongPath(const std::wstring& path) {
    const std::wstring longPath = FilledString(
        [&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(path.c_str(), buffer, size); });
    // The lookup fails for a path that does not exist, and the path then stays as given.
    return longPath.empty() ? path : longPath;
}

std::wstring CurrentFolder() {
    return FilledString(
        [](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
}

std::wstring ProgramFolder() {
    const std::wstring path = FilledString(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
    // Cuts at the last backslash: "C:\Tools\a.exe" gives "C:\Tools".
    return path.substr(0, path.find_last_of(L'\\'));
}

std::wstring DocumentsFolder() {
    wchar_t* path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
        folder = path;
    // The buffer is the caller's to free whether or not the call succeeded; freeing null does
    // nothing.
    CoTaskMemFree(path);
    return folder;
}

} // namespace

bool SameFolder(const std::wstring& a, const std::wstring& b) {
    const std::wstring first = Normalised(a), second = Normalised(b);
    // TRUE ignores letter case; an ordinal comparison does not depend on the user's language.
    return CompareStringOrdinal(first.c_str(), static_cast<int>(first.size()), second.c_str(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

std::wstring ChosenWorkingFolder(const std::wstring& current, bool currentExists,
                                 const std::wstring& programFolder, const std::wstring& documents) {
    // This comes first: without a Documents folder there is nowhere to go, even when the current
    // folder is gone.
    if (documents.empty())
        return {};
    if (!currentExists || SameFolder(current, programFolder))
        return documents;
    return {};
}

void ChooseWorkingFolder() {
    const std::wstring current = CurrentFolder();
    const DWORD attributes = GetFileAttributesW(current.c_str());
    const bool exists =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    // Both sides are expanded, or a start from "C:\PROGRA~1\..." would not be recognised as the
    // program's own folder.
    const std::wstring folder = ChosenWorkingFolder(exists ? LongPath(current) : current, exists,
                                                    LongPath(ProgramFolder()), DocumentsFolder());
    // A Documents folder that cannot be entered leaves the program where it
    // started; saving there then says why it fails.
    if (!folder.empty())
        SetCurrentDirectoryW(folder.c_str());
}
