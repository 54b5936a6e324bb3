// uninstall.exe, what Windows' list of installed programs and the user start:
// it runs the uninstaller proper, remove.exe beside it, waits for it and
// ends with its status. Started as it is, an NSIS uninstaller copies itself
// to %TEMP%, starts the copy and ends at once with status 0, whatever the
// copy then does, and leaves the copy behind. Here the copy is made into a
// folder of this program's own in %TEMP% and run there in place of the
// installation (NSIS's "_?=" argument, which stops it from copying itself);
// once it has ended, the copy and the folder go.
//
// A running program cannot be deleted, only moved: the uninstaller moves
// this one into that folder, so that the installation folder goes too. Once
// this program has ended, a command interpreter of Windows' own, started
// hidden as its last act, deletes it and the folder; where none can be
// started, Windows is asked to delete them when it next starts (which it does
// for an administrator only).
#include "win32/SystemReason.h"
#include "win32/Utf16.h"
#include "win32/Windows.h"
#include "win32/WindowsPaths.h"

#include <string>
#include <string_view>

namespace {

// What NSIS uninstallers end with when their script aborts; ours when the
// uninstaller could not be started.
constexpr DWORD NotRun = 2;

const wchar_t Uninstaller[] = L"remove.exe";

// The arguments of a command line, after the program's name, as Windows
// splits the name off: up to the closing quote where it starts with one,
// otherwise up to the first space or tab.
std::wstring_view Arguments(std::wstring_view line) {
    std::size_t end = 0;
    if (!line.empty() && line[0] == L'"') {
        end = line.find(L'"', 1);
        end = end == std::wstring_view::npos ? line.size() : end + 1;
    } else {
        end = line.find_first_of(L" \t");
        end = end == std::wstring_view::npos ? line.size() : end;
    }
    line.remove_prefix(end);
    while (!line.empty() && (line.front() == L' ' || line.front() == L'\t'))
        line.remove_prefix(1);
    return line;
}

std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring NameOf(const std::wstring& path) {
    return path.substr(path.find_last_of(L"\\/") + 1);
}

// A new folder in the user's temporary folder; empty when none can be made.
std::wstring NewTemporaryFolder() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH)
        return {};
    const std::wstring stem =
        std::wstring(temp) + L"PCA Test uninstall " + std::to_wstring(GetCurrentProcessId());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = stem + L"-" + std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return {};
    }
    return {};
}

// Has `file` and then `folder` deleted once this program has ended: a hidden
// cmd.exe of the system's folder tries every second, for a minute at most
// (a program's file cannot go while it runs). False where no such command
// can be started, among others for a path with "%", which cmd would read as
// a variable.
bool DeleteOnceEnded(const std::wstring& file, const std::wstring& folder) {
    if (file.find(L'%') != std::wstring::npos || folder.find(L'%') != std::wstring::npos)
        return false;
    wchar_t system[MAX_PATH + 1];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return false;
    const std::wstring shell = std::wstring(system) + L"\\cmd.exe";
    // Each round tries both, waits a second (ping's pause) and ends once the
    // folder is gone; no "else", which Wine's cmd does not take in a loop.
    std::wstring command = L"\"" + shell + L"\" /d /q /c for /l %i in (1,1,60) do (del /f /q \"" +
                           file + L"\" 2>nul & rd /q \"" + folder +
                           L"\" 2>nul & ping -n 2 127.0.0.1 >nul & if not exist \"" + folder +
                           L"\" exit)";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(shell.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, system, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Runs `command` and returns its exit code, or NotRun with `error` set.
DWORD RunAndWait(std::wstring command, DWORD& error) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        error = GetLastError();
        return NotRun;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = NotRun;
    if (!GetExitCodeProcess(process.hProcess, &status))
        error = GetLastError();
    CloseHandle(process.hProcess);
    return status;
}

// Whether NSIS's silent switch is among the arguments: then no one is there
// to read a message.
bool Silent(std::wstring_view arguments) {
    for (std::size_t at = arguments.find(L"/S"); at != std::wstring_view::npos;
         at = arguments.find(L"/S", at + 1)) {
        const bool starts = at == 0 || arguments[at - 1] == L' ' || arguments[at - 1] == L'\t';
        const std::size_t after = at + 2;
        if (starts &&
            (after == arguments.size() || arguments[after] == L' ' || arguments[after] == L'\t'))
            return true;
    }
    return false;
}

DWORD Fail(std::wstring_view arguments, DWORD error) {
    if (!Silent(arguments)) {
        const std::wstring text =
            L"PCA Test could not be uninstalled: " + ToUtf16(SystemReason(error)) + L".";
        MessageBoxW(nullptr, text.c_str(), L"PCA Test", MB_OK | MB_ICONERROR);
    }
    return NotRun;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    const std::wstring_view arguments = Arguments(GetCommandLineW());
    const std::wstring self = FilledString(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
    const std::wstring installation = FolderOf(self);
    const std::wstring folder = NewTemporaryFolder();
    if (folder.empty())
        return static_cast<int>(Fail(arguments, GetLastError()));
    const std::wstring copy = folder + L"\\" + Uninstaller;
    DWORD error = 0;
    DWORD status = NotRun;
    if (!CopyFileW((installation + L"\\" + Uninstaller).c_str(), copy.c_str(), TRUE))
        error = GetLastError();
    else
        // "_?=" comes last and unquoted, spaces and all, as NSIS reads it.
        status = RunAndWait(
            L"\"" + copy + L"\" " + std::wstring(arguments) + L" _?=" + installation, error);
    DeleteFileW(copy.c_str());
    const std::wstring moved = folder + L"\\" + NameOf(self);
    if (GetFileAttributesW(moved.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (!DeleteOnceEnded(moved, folder)) {
            MoveFileExW(moved.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
            MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        }
    } else {
        RemoveDirectoryW(folder.c_str());
    }
    if (error != 0)
        return static_cast<int>(Fail(arguments, error));
    return static_cast<int>(status);
}
