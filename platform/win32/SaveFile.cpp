#include "SaveFile.h"

#include "SaveCalls.h"
#include "SaveRetry.h"
#include "SystemReason.h"
#include "Utf16.h"
#include "Windows.h"
#include "WindowsPaths.h"

#include <algorithm>
#include <utility>

SaveCalls& SaveSystemCalls() {
    static SaveCalls calls;
    return calls;
}

namespace {

std::size_t NameStart(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

// `path` is a full path; the message names its file and its folder.
[[noreturn]] void Fail(const std::wstring& path, const std::string& reason) {
    const std::size_t name = NameStart(path);
    const std::wstring folder = WithoutTrailingSeparator(UserPath(path.substr(0, name)));
    ThrowSaveError(ToUtf8(path.substr(name)), ToUtf8(folder), reason);
}

// A write-protected drive is a read-only folder, as Linux's read-only file
// system is; anything else in Windows' words.
[[noreturn]] void Fail(const std::wstring& path, DWORD error) {
    Fail(path, error == ERROR_WRITE_PROTECT ? SaveReason::FolderReadOnly : SystemReason(error));
}

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle(handle) {}
    ~Handle() { Close(); }
    Handle(Handle&& other) noexcept : handle(std::exchange(other.handle, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }

    HANDLE Get() const { return handle; }
    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }
    // Returns 0 or the error code.
    DWORD Close() {
        const bool closed = handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }

private:
    HANDLE handle;
};

std::wstring FullPath(const std::wstring& name) {
    const std::wstring path = FilledString([&](wchar_t* buffer, DWORD size) {
        return GetFullPathNameW(name.c_str(), size, buffer, nullptr);
    });
    return path.empty() ? name : path;
}

// The path of the file a handle has open, every symbolic link on the way
// resolved; empty on failure.
std::wstring FinalPath(HANDLE file) {
    return FilledString([&](wchar_t* buffer, DWORD size) {
        return SaveSystemCalls().finalPath(file, buffer, size,
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    });
}

// The file a save of that name writes: an existing one at the end of its
// links, or the new one to make.
struct Target {
    std::wstring path;
    bool exists;
    DWORD attributes;
};

Target Resolve(const std::wstring& given) {
    // Opened for its attributes only, which no other program's sharing mode
    // refuses; a folder opens too and is told apart.
    Handle file(SaveSystemCalls().createFile(
        given.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            Fail(given, error);
        // A link that leads nowhere stays a link rather than become a file.
        const DWORD own = GetFileAttributesW(given.c_str());
        if (own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT))
            Fail(given, error);
        return {given, false, 0};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.Get(), &info))
        Fail(given, GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        Fail(given, SaveReason::IsFolder);
    // No final path on a volume without a drive letter, nor on a share with a
    // folder on the way the user may not list; the name as given still
    // reaches the file.
    std::wstring final = FinalPath(file.Get());
    if (final.empty())
        final = given;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        Fail(final, SaveReason::FileReadOnly);
    return {final, true, info.dwFileAttributes};
}

// The existing file opened for writing, which answers whether it may be
// written now: another program that has it open without sharing it for
// writing (a spreadsheet showing it) refuses this, and the save fails naming
// the file rather than replace it under that program.
Handle OpenExisting(const Target& target, HoldWaiter& wait) {
    Handle file;
    const DWORD error = wait.Run([&] {
        file = Handle(
            SaveSystemCalls().createFile(target.path.c_str(), GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file ? 0 : GetLastError();
    });
    if (error != 0)
        Fail(target.path, error);
    return file;
}

// Returns 0 or the error code.
DWORD WriteAll(HANDLE file, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!SaveSystemCalls().writeFile(file, data, chunk, &written, nullptr))
            return GetLastError();
        data += written;
        left -= written;
    }
    return 0;
}

// What the user set on the old file that a new file can carry from the
// start; ReplaceFileW merges the rest (the security, the creation time).
DWORD CarriedAttributes(const Target& target) {
    const DWORD kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                       FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = target.exists ? target.attributes & kept : 0;
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

// A new file of its own name beside the target, made with CREATE_NEW so that
// no other file is ever taken over; returns 0 or the error code.
DWORD CreateTemporary(const Target& target, std::wstring& path, Handle& file) {
    static unsigned counter = 0;
    const std::size_t name = NameStart(target.path);
    const std::wstring stem = target.path.substr(0, name) + L"." + target.path.substr(name) + L"." +
                              std::to_wstring(GetCurrentProcessId()) + L"-";
    for (;;) {
        path = stem + std::to_wstring(++counter);
        file = Handle(SaveSystemCalls().createFile(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                                   CREATE_NEW, CarriedAttributes(target), nullptr));
        if (file)
            return 0;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS)
            return error;
    }
}

// The errors of a folder that takes no new file, though a file in it may
// still be writable. Windows' Controlled folder access answers the making of
// a new file with "not found", which nothing else says of a file being made
// in a folder that exists.
bool FolderRefusesNewFiles(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ||
           error == ERROR_FILE_NOT_FOUND;
}

[[noreturn]] void FailNoNewFile(const std::wstring& path, DWORD error) {
    if (error != ERROR_FILE_NOT_FOUND)
        Fail(path, error);
    Fail(path, SystemReason(error) +
                   " (Windows let the program make no new file in the folder: Controlled folder "
                   "access in Windows Security may protect it)");
}

// Closes `file` after the work that ended with `error`: the first error of
// the two, or 0.
DWORD CloseAfter(Handle& file, DWORD error) {
    const DWORD closeError = file.Close();
    return error != 0 ? error : closeError;
}

// Not atomic: the file is overwritten from its start and cut after the new
// content.
void WriteInPlace(const Target& target, Handle& file, const std::string& bytes) {
    const LARGE_INTEGER start{};
    DWORD error = SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN) ? 0 : GetLastError();
    if (error == 0)
        error = WriteAll(file.Get(), bytes);
    if (error == 0 && !SetEndOfFile(file.Get()))
        error = GetLastError();
    error = CloseAfter(file, error);
    if (error != 0)
        Fail(target.path, error);
}

// The temporary takes the target's place: ReplaceFileW over an existing file
// keeps its security and what else the user set on it; a new file is moved.
DWORD PutInPlace(const Target& target, const std::wstring& temporary, HoldWaiter& wait) {
    const auto move = [&] {
        return SaveSystemCalls().moveFile(temporary.c_str(), target.path.c_str(),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                   ? 0
                   : GetLastError();
    };
    if (!target.exists)
        return wait.Run(move);
    // What cannot be merged (no security on a FAT drive) does not stop the save.
    const DWORD error = wait.Run([&] {
        return SaveSystemCalls().replaceFile(target.path.c_str(), temporary.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                   ? 0
                   : GetLastError();
    });
    // The old file is gone and the new one still has its temporary name.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
        return wait.Run(move);
    return error;
}

} // namespace

// The new content goes to a temporary file in the same folder first, which
// ReplaceFileW then puts in place of the target. What the user set about the
// file holds as if it were written into:
// - an existing file keeps its attributes and security; a new one gets those
//   of a plain new file;
// - a file marked read-only is left alone and the save fails;
// - a symbolic link stays, and the file it leads to gets the content; a link
//   that leads nowhere fails rather than become a file;
// - when the folder takes no new file but the file itself is writable, the
//   file is written in place: the one case where a file is not replaced
//   whole.
// Only a write-protected drive is told as a read-only folder; a folder whose
// security or Controlled folder access refuses a new file gets Windows' own
// words. A file that another program holds open without sharing it for
// writing (a spreadsheet showing it) fails the save, naming the file, and a
// hold that ends within about a second (a virus scanner or search indexer
// reading the new file) is waited for.
void SaveFileContents(const std::string& fileName, const std::string& bytes) {
    const Target target = Resolve(FullPath(ToUtf16(fileName)));
    HoldWaiter wait;
    Handle existing = target.exists ? OpenExisting(target, wait) : Handle();

    std::wstring temporary;
    Handle file;
    if (const DWORD error = CreateTemporary(target, temporary, file); error != 0) {
        if (!FolderRefusesNewFiles(error))
            Fail(target.path, error);
        if (!existing)
            FailNoNewFile(target.path, error);
        return WriteInPlace(target, existing, bytes);
    }
    // ReplaceFileW needs the old file closed by us, the new one by everyone.
    existing.Close();
    DWORD error = WriteAll(file.Get(), bytes);
    // On the disk before it takes the old file's place, so that a power cut
    // leaves the old file or the whole new one.
    if (error == 0 && !FlushFileBuffers(file.Get()))
        error = GetLastError();
    error = CloseAfter(file, error);
    if (error == 0)
        error = PutInPlace(target, temporary, wait);
    if (error != 0) {
        DeleteFileW(temporary.c_str());
        Fail(target.path, error);
    }
}
