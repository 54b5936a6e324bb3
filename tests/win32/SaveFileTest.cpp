// What saving means on Windows beyond the line list's own tests: both slashes
// part folders, names are UTF-8, what the user set on a file stays, a file
// another program holds is named in the error, a scanner's brief hold is
// waited for.
#include "SaveFile.h"
#include "TempDir.h"
#include "win32/SaveCalls.h"
#include "win32/SaveRetry.h"
#include "win32/SystemReason.h"
#include "win32/Utf16.h"
#include "win32/Windows.h"
#include "win32/WindowsPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string Utf8(const fs::path& path) {
    return ToUtf8(path.wstring());
}

void MakeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The save of `file` in `folder` fails with exactly this message.
void ExpectFailure(const fs::path& folder, const std::string& file, const std::string& reason) {
    const std::string expected =
        "Could not save \"" + file + "\" in " + Utf8(folder) + ": " + reason;
    try {
        SaveFileContents(Utf8(folder / file), "new\r\n");
        ADD_FAILURE() << "saved " << file;
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.what(), expected);
    }
}

TEST(WindowsSave, BackslashAndSlashBothPartTheFolder) {
    TempDir dir;
    fs::create_directories("out/sub");
    SaveFileContents("out\\sub\\Omega.txt", "1\r\n");
    SaveFileContents("out/sub\\lamda.txt", "2\r\n");
    EXPECT_EQ(ReadBytes("out/sub/Omega.txt"), "1\r\n");
    EXPECT_EQ(FolderEntries("out/sub"), (Names{"Omega.txt", "lamda.txt"}));
    EXPECT_EQ(FolderEntries("out"), Names{"sub"});
    EXPECT_EQ(FolderEntries(dir.path), Names{"out"});
}

TEST(WindowsSave, NamesAreUtf8) {
    TempDir dir;
    const std::string name = "\u03a9-\u6f22\U0001f600.txt";
    SaveFileContents(name, "0.7071\r\n");
    SaveFileContents(name, "-0.5000\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{name});
    EXPECT_EQ(ReadBytes(fs::path(u8"\u03a9-\u6f22\U0001f600.txt")), "-0.5000\r\n");
}

TEST(WindowsSave, ReplacedFileKeepsItsAttributes) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const DWORD set = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(L"Omega.txt", set));
    SaveFileContents("Omega.txt", "new\r\n");
    EXPECT_EQ(GetFileAttributesW(L"Omega.txt") & (set | FILE_ATTRIBUTE_READONLY), set);
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

TEST(WindowsSave, ReadOnlyFileStaysWithTheReason) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    ASSERT_TRUE(SetFileAttributesW(L"Omega.txt", FILE_ATTRIBUTE_READONLY));
    ExpectFailure(dir.path, "Omega.txt", SaveReason::FileReadOnly);
    EXPECT_EQ(ReadBytes("Omega.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
    SetFileAttributesW(L"Omega.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsSave, FolderInThePlaceOfTheFileIsNamedSo) {
    TempDir dir;
    fs::create_directories("box/Omega.txt");
    ExpectFailure(dir.path / "box", "Omega.txt", SaveReason::IsFolder);
    EXPECT_EQ(FolderEntries("box"), Names{"Omega.txt"});
}

// Opened as a spreadsheet opens what it shows: others may read it, not write.
HANDLE OpenAsAnotherProgram(const wchar_t* file, DWORD sharing) {
    return CreateFileW(file, GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

TEST(WindowsSave, FileOpenInAnotherProgramIsNamedAndSavedOnceClosed) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const HANDLE other = OpenAsAnotherProgram(L"Omega.txt", FILE_SHARE_READ);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    const ULONGLONG start = GetTickCount64();
    ExpectFailure(dir.path, "Omega.txt", SystemReason(ERROR_SHARING_VIOLATION));
    const ULONGLONG waited = GetTickCount64() - start;
    EXPECT_GE(waited, MaxHoldWait - 50);
    EXPECT_LE(waited, MaxHoldWait + 500);
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
    CloseHandle(other);
    SaveFileContents("Omega.txt", "new\r\n");
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
}

TEST(WindowsSave, ScannersBriefHoldIsWaitedFor) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const HANDLE scanner = OpenAsAnotherProgram(L"Omega.txt", 0);
    ASSERT_NE(scanner, INVALID_HANDLE_VALUE);
    std::thread release([scanner] {
        Sleep(200);
        CloseHandle(scanner);
    });
    EXPECT_NO_THROW(SaveFileContents("Omega.txt", "new\r\n"));
    release.join();
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

// A folder the launcher makes from the Linux side: Wine's CreateSymbolicLinkW
// reports success and makes nothing.
fs::path LauncherFolder(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder == nullptr ? fs::path() : fs::path(ToUtf16(folder)).make_preferred();
}

// Omega.txt a link to data/real.txt holding "old".
TEST(WindowsSave, SymbolicLinkIsFollowedToItsTarget) {
    const fs::path folder = LauncherFolder("PCA_TEST_LINK_FOLDER");
    if (folder.empty())
        GTEST_SKIP() << "needs the folder with a link that the launcher makes";
    SaveFileContents(Utf8(folder / "Omega.txt"), "new\r\n");
    EXPECT_EQ(ReadBytes(folder / "data" / "real.txt"), "new\r\n");
    EXPECT_EQ(FolderEntries(folder), (Names{"Omega.txt", "data"}));
    EXPECT_EQ(FolderEntries(folder / "data"), Names{"real.txt"});
}

// A folder that takes no new file, made by the test's launcher (Linux's
// immutable flag, which Wine reports as a refusal), with a writable
// Omega.txt holding "old" in it.
TEST(WindowsSave, FolderThatTakesNoNewFileHasItsFilesWrittenInPlace) {
    const fs::path folder = LauncherFolder("PCA_TEST_LOCKED_FOLDER");
    if (folder.empty())
        GTEST_SKIP() << "needs the locked folder the launcher makes";
    const HANDLE probe = CreateFileW((folder / "probe.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        DeleteFileW((folder / "probe.txt").c_str());
        GTEST_SKIP() << "the launcher could not lock " << Utf8(folder);
    }
    SaveFileContents(Utf8(folder / "Omega.txt"), "new, longer\r\n");
    SaveFileContents(Utf8(folder / "Omega.txt"), "new\r\n");
    EXPECT_EQ(ReadBytes(folder / "Omega.txt"), "new\r\n");
    ExpectFailure(folder, "lamda.txt", SystemReason(ERROR_ACCESS_DENIED));
    EXPECT_EQ(FolderEntries(folder), Names{"Omega.txt"});
}

// The save's system calls pointed at stand-ins while the object lives: what
// Windows answers on drives and in states that Wine cannot make.
class StandInCalls {
public:
    StandInCalls() : saved(SaveSystemCalls()) {}
    ~StandInCalls() { SaveSystemCalls() = saved; }
    StandInCalls(const StandInCalls&) = delete;
    StandInCalls& operator=(const StandInCalls&) = delete;

private:
    const SaveCalls saved;
};

// The error a stand-in answers with, and the calls it saw.
DWORD standInError = 0;
std::vector<std::wstring> replaced, moved;

BOOL WINAPI WriteFails(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED) {
    SetLastError(standInError);
    return FALSE;
}
BOOL WINAPI ReplaceFails(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    SetLastError(standInError);
    return FALSE;
}
BOOL WINAPI MoveFails(LPCWSTR, LPCWSTR, DWORD) {
    SetLastError(standInError);
    return FALSE;
}

// A save that fails once its temporary file exists (the disk full while
// writing it, the replace or the move refused) leaves the folder as it was:
// the old file with its content, no temporary beside it.
TEST(WindowsSave, FailureAfterTheTemporaryLeavesTheFolderAsItWas) {
    struct Case {
        const char* step;
        bool existing;
        DWORD error;
        void (*failStep)(SaveCalls&);
    };
    const Case cases[] = {
        {"write", true, ERROR_DISK_FULL, [](SaveCalls& calls) { calls.writeFile = WriteFails; }},
        {"write", false, ERROR_HANDLE_DISK_FULL,
         [](SaveCalls& calls) { calls.writeFile = WriteFails; }},
        {"replace", true, ERROR_DISK_FULL,
         [](SaveCalls& calls) { calls.replaceFile = ReplaceFails; }},
        {"move", false, ERROR_DISK_FULL, [](SaveCalls& calls) { calls.moveFile = MoveFails; }},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(std::string(failing.step) +
                     (failing.existing ? " over a file" : " of a new file"));
        TempDir dir;
        if (failing.existing)
            MakeFile("Omega.txt", "old\r\n");
        const StandInCalls standIns;
        standInError = failing.error;
        failing.failStep(SaveSystemCalls());
        ExpectFailure(dir.path, "Omega.txt", SystemReason(failing.error));
        EXPECT_EQ(FolderEntries(dir.path), failing.existing ? Names{"Omega.txt"} : Names{});
        if (failing.existing) {
            EXPECT_EQ(ReadBytes("Omega.txt"), "old\r\n");
        }
    }
}

// ReplaceFileW failing half-way: the old file is gone and the new content
// still under its temporary name, which the save then moves into place.
BOOL WINAPI ReplaceRemovesOnly(LPCWSTR replacedFile, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    DeleteFileW(replacedFile);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return FALSE;
}

TEST(WindowsSave, ReplaceFailingHalfWayStillPutsTheNewFileInPlace) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const StandInCalls standIns;
    SaveSystemCalls().replaceFile = ReplaceRemovesOnly;
    SaveFileContents("Omega.txt", "new\r\n");
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

// An existing file is replaced with ReplaceFileW, which keeps what a move
// would lose (its creation time and its security, which Wine does not keep
// either way); a new one is moved into place.
BOOL WINAPI RecordReplace(LPCWSTR replacedFile, LPCWSTR replacement, LPCWSTR backup, DWORD flags,
                          LPVOID exclude, LPVOID reserved) {
    replaced.push_back(UserPath(replacedFile));
    return ReplaceFileW(replacedFile, replacement, backup, flags, exclude, reserved);
}
BOOL WINAPI RecordMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
    moved.push_back(UserPath(to));
    return MoveFileExW(from, to, flags);
}

TEST(WindowsSave, ExistingFileIsReplacedAndANewOneMoved) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const StandInCalls standIns;
    SaveSystemCalls().replaceFile = RecordReplace;
    SaveSystemCalls().moveFile = RecordMove;
    replaced.clear();
    moved.clear();
    SaveFileContents("Omega.txt", "new\r\n");
    SaveFileContents("lamda.txt", "9\r\n");
    const fs::path folder = fs::current_path();
    EXPECT_EQ(replaced, std::vector<std::wstring>{(folder / "Omega.txt").wstring()});
    EXPECT_EQ(moved, std::vector<std::wstring>{(folder / "lamda.txt").wstring()});
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
    EXPECT_EQ(FolderEntries(dir.path), (Names{"Omega.txt", "lamda.txt"}));
}

// A drive with no drive letter, or a share with a folder on the way the user
// may not list, gives no final path: the name as given still reaches the
// file, and a failure names that folder.
DWORD WINAPI NoFinalPath(HANDLE, LPWSTR, DWORD, DWORD) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
}

TEST(WindowsSave, DriveWithoutFinalPathSavesUnderTheNameGiven) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    MakeFile("v.txt", "old\r\n");
    ASSERT_TRUE(SetFileAttributesW(L"v.txt", FILE_ATTRIBUTE_READONLY));
    const StandInCalls standIns;
    SaveSystemCalls().finalPath = NoFinalPath;
    SaveFileContents("Omega.txt", "new\r\n");
    SaveFileContents("lamda.txt", "9\r\n");
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
    EXPECT_EQ(ReadBytes("lamda.txt"), "9\r\n");
    ExpectFailure(dir.path, "v.txt", SaveReason::FileReadOnly);
    EXPECT_EQ(FolderEntries(dir.path), (Names{"Omega.txt", "lamda.txt", "v.txt"}));
    SetFileAttributesW(L"v.txt", FILE_ATTRIBUTE_NORMAL);
}

// Another program's file where the save would make its temporary one (the
// same name, left by a run cut short, or made by chance) stays as it is: the
// save takes another name rather than write over that file, and moves it in
// place of the old one.
fs::path foreignFile;
HANDLE WINAPI ForeignFileInTheWay(LPCWSTR name, DWORD access, DWORD sharing,
                                  LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                                  HANDLE model) {
    if (foreignFile.empty() && fs::path(name).filename() != L"Omega.txt") {
        foreignFile = name;
        MakeFile(foreignFile, "another program's\r\n");
    }
    return CreateFileW(name, access, sharing, security, disposition, flags, model);
}

TEST(WindowsSave, FileInTheTemporarysPlaceIsNotTakenOver) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const StandInCalls standIns;
    SaveSystemCalls().createFile = ForeignFileInTheWay;
    foreignFile.clear();
    SaveFileContents("Omega.txt", "new\r\n");
    ASSERT_FALSE(foreignFile.empty());
    EXPECT_EQ(ReadBytes("Omega.txt"), "new\r\n");
    EXPECT_EQ(ReadBytes(foreignFile), "another program's\r\n");
    EXPECT_EQ(FolderEntries(dir.path), (Names{foreignFile.filename().string(), "Omega.txt"}));
}

// A write-protected drive (a locked SD card or USB stick) refuses every
// opening for writing with ERROR_WRITE_PROTECT, and reads as a read-only
// folder, for a file that exists and for a new one.
HANDLE WINAPI WriteProtected(LPCWSTR name, DWORD access, DWORD sharing,
                             LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                             HANDLE model) {
    if (access & (GENERIC_WRITE | FILE_WRITE_DATA)) {
        SetLastError(ERROR_WRITE_PROTECT);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(name, access, sharing, security, disposition, flags, model);
}

TEST(WindowsSave, WriteProtectedDriveIsAReadOnlyFolder) {
    TempDir dir;
    MakeFile("Omega.txt", "old\r\n");
    const StandInCalls standIns;
    SaveSystemCalls().createFile = WriteProtected;
    for (const char* file : {"Omega.txt", "lamda.txt"})
        ExpectFailure(dir.path, file, SaveReason::FolderReadOnly);
    EXPECT_EQ(ReadBytes("Omega.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

TEST(SaveRetry, OnlyAHoldIsWaitedFor) {
    for (const DWORD error : {ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION, ERROR_ACCESS_DENIED,
                              ERROR_UNABLE_TO_REMOVE_REPLACED})
        EXPECT_GT(RetryPause(error, 0), 0u) << error;
    for (const DWORD error : {DWORD{ERROR_SUCCESS}, DWORD{ERROR_FILE_NOT_FOUND},
                              DWORD{ERROR_DISK_FULL}, DWORD{ERROR_UNABLE_TO_MOVE_REPLACEMENT_2}})
        EXPECT_EQ(RetryPause(error, 0), 0u) << error;
}

// The pauses a save makes when every attempt fails and takes no time.
TEST(SaveRetry, PausesGrowAndEndAfterASecond) {
    std::vector<DWORD> pauses;
    for (ULONGLONG elapsed = 0;;) {
        const DWORD pause = RetryPause(ERROR_SHARING_VIOLATION, elapsed);
        if (pause == 0)
            break;
        pauses.push_back(pause);
        elapsed += pause;
    }
    EXPECT_EQ(pauses.front(), 10u);
    EXPECT_TRUE(std::is_sorted(pauses.begin(), pauses.end() - 1));
    EXPECT_LE(*std::max_element(pauses.begin(), pauses.end()), 250u);
    EXPECT_EQ(std::accumulate(pauses.begin(), pauses.end(), ULONGLONG{0}), MaxHoldWait);
    EXPECT_EQ(RetryPause(ERROR_SHARING_VIOLATION, MaxHoldWait + 300), 0u);
}

// The steps of one save share the second: a hold that outlasts it is waited
// for once, not at every step.
TEST(SaveRetry, OneWaiterWaitsASecondInAll) {
    HoldWaiter wait;
    int attempts = 0;
    const auto held = [&] {
        ++attempts;
        return DWORD{ERROR_SHARING_VIOLATION};
    };
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(wait.Run(held), DWORD{ERROR_SHARING_VIOLATION});
    EXPECT_GT(attempts, 5);
    attempts = 0;
    EXPECT_EQ(wait.Run(held), DWORD{ERROR_SHARING_VIOLATION});
    EXPECT_EQ(attempts, 1);
    EXPECT_LE(GetTickCount64() - start, MaxHoldWait + 100);
    attempts = 0;
    const auto full = [&] {
        ++attempts;
        return DWORD{ERROR_DISK_FULL};
    };
    EXPECT_EQ(HoldWaiter().Run(full), DWORD{ERROR_DISK_FULL});
    EXPECT_EQ(attempts, 1);
}

} // namespace
