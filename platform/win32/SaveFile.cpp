#include "SaveFile.h"

#include "Utf16.h"
#include "Windows.h"

#include <algorithm>

namespace {

// Windows' own text for an error, in the user's language, without its line end.
std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text, length);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    if (reason.empty())
        return "error " + std::to_string(error);
    return ToUtf8(reason);
}

[[noreturn]] void Fail(const std::string& fileName, DWORD error) {
    throw FileWriteError("Could not save the file \"" + fileName + "\": " + SystemReason(error));
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, chunk, &written, nullptr))
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

void SaveFileContents(const std::string& fileName, const std::string& bytes) {
    const std::wstring target = ToUtf16(fileName);
    // Windows refuses to replace a read-only file; Wine would replace it.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        Fail(fileName, ERROR_ACCESS_DENIED);

    const std::size_t slash = fileName.find_last_of("\\/");
    const std::wstring folder =
        slash == std::string::npos ? L"." : ToUtf16(fileName.substr(0, slash + 1));
    wchar_t temporary[MAX_PATH];
    if (GetTempFileNameW(folder.c_str(), L"pca", 0, temporary) == 0)
        Fail(fileName, GetLastError());

    DWORD error = 0;
    const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = GetLastError();
    } else {
        if (!WriteAll(file, bytes))
            error = GetLastError();
        if (!CloseHandle(file) && error == 0)
            error = GetLastError();
    }
    if (error == 0 &&
        !MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        DeleteFileW(temporary);
        Fail(fileName, error);
    }
}
