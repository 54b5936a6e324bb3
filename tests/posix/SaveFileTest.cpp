#include "SaveFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

void MakeFile(const fs::path& file, const std::string& bytes, mode_t mode) {
    std::ofstream(file, std::ios::binary) << bytes;
    ASSERT_EQ(chmod(file.c_str(), mode), 0) << file;
}

struct stat Status(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(lstat(file.c_str(), &info), 0) << file;
    return info;
}

// The save of `file` in `folder` (relative to the working folder, "" for
// itself) fails with exactly this message.
void ExpectFailure(const std::string& folder, const std::string& file, const std::string& reason) {
    const fs::path absolute = folder.empty() ? fs::current_path() : fs::current_path() / folder;
    const std::string expected =
        "Could not save \"" + file + "\" in " + absolute.string() + ": " + reason;
    try {
        SaveFileContents(folder.empty() ? file : folder + "/" + file, "new\r\n");
        ADD_FAILURE() << "saved " << file;
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.what(), expected);
    }
}

// Root may write any file and create entries in any folder, so these cases
// mean something only for another user. CTest runs them as nobody when it runs
// as root, and fails if one skips.
class AsUser : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() == 0)
            GTEST_SKIP() << "root ignores permissions; run through CTest, which drops to nobody";
    }
};

TEST(SaveFile, ExistingFileKeepsItsPermissionsAndIsReplaced) {
    TempDir dir;
    const mode_t mask = umask(022);
    for (const mode_t mode : {0600, 0640, 0660, 0755}) {
        MakeFile("Omega.txt", "old\r\n", mode);
        const ino_t before = Status("Omega.txt").st_ino;
        SaveFileContents("Omega.txt", "1\r\n");
        const struct stat after = Status("Omega.txt");
        EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_NE(after.st_ino, before) << "written in place, not replaced";
        EXPECT_EQ(ReadBytes("Omega.txt"), "1\r\n");
    }
    umask(mask);
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

struct LinkCase {
    const char* what;
    std::vector<std::pair<fs::path, fs::path>> links; // where, what it points to
    fs::path target;
    bool targetExists;
};

// The name saved is always links/Omega.txt; the files live in links/ and data/.
const LinkCase linkCases[] = {
    {"same folder", {{"links/Omega.txt", "omega.txt"}}, "links/omega.txt", true},
    {"other folder", {{"links/Omega.txt", "../data/omega.txt"}}, "data/omega.txt", true},
    {"chain, each hop from its own folder",
     {{"links/Omega.txt", "../data/first"}, {"data/first", "omega.txt"}},
     "data/omega.txt",
     true},
    {"to nothing yet", {{"links/Omega.txt", "../data/omega.txt"}}, "data/omega.txt", false},
};

TEST(SaveFile, LinkStaysAndItsTargetGetsTheContent) {
    for (const LinkCase& c : linkCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::create_directory("links");
        fs::create_directory("data");
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, link);
        if (c.targetExists)
            MakeFile(c.target, "old\r\n", 0640);
        SaveFileContents("links/Omega.txt", "1\r\n");
        for (const auto& [link, to] : c.links) {
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link;
            EXPECT_EQ(fs::read_symlink(link), to);
        }
        EXPECT_EQ(ReadBytes(c.target), "1\r\n");
        if (c.targetExists) {
            EXPECT_EQ(Status(c.target).st_mode & 07777, 0640u);
        }
        for (const char* folder : {"links", "data"})
            for (const std::string& name : FolderEntries(folder))
                EXPECT_NE(name[0], '.') << "temporary left in " << folder << ": " << name;
    }
}

TEST(SaveFile, LinkLoopFails) {
    TempDir dir;
    fs::create_symlink("Omega.txt", "Omega.txt");
    ExpectFailure("", "Omega.txt", "Too many levels of symbolic links");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

TEST(SaveFile, FolderInThePlaceOfTheFileIsNamedSo) {
    TempDir dir;
    fs::create_directories("box/Omega.txt");
    ExpectFailure("box", "Omega.txt", SaveReason::IsFolder);
    EXPECT_EQ(FolderEntries("box"), Names{"Omega.txt"});
}

// A FIFO the user points the file at is written into, not replaced; without a
// reader the save fails rather than hangs.
TEST(SaveFile, FifoTakesTheBytesAndStaysAFifo) {
    TempDir dir;
    ASSERT_EQ(mkfifo("Omega.txt", 0600), 0);
    ExpectFailure("", "Omega.txt", "No such device or address");
    const int reader = open("Omega.txt", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Holds the FIFO open for writing, so that the reader sees its end only
    // after the save.
    const int holder = open("Omega.txt", O_WRONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
    std::string received;
    std::thread drain([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
    });
    // More than a pipe holds, so the save must wait for the reader.
    const std::string bytes(1 << 20, 'x');
    EXPECT_NO_THROW(SaveFileContents("Omega.txt", bytes));
    close(holder);
    drain.join();
    close(reader);
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(S_ISFIFO(Status("Omega.txt").st_mode));
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
}

struct Refusal {
    const char* what;
    mode_t folderMode;
    mode_t fileMode; // 0: no file
    const char* reason;
};

// A read-only file in a locked folder is told as such: making the file
// writable is what lets it be saved, in place.
const Refusal refusals[] = {
    {"read-only file", 0755, 0444, SaveReason::FileReadOnly},
    {"locked folder, no file", 0555, 0, SaveReason::FolderReadOnly},
    {"locked folder, read-only file", 0555, 0444, SaveReason::FileReadOnly},
};

TEST_F(AsUser, RefusedSaveLeavesEverythingAsItWas) {
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        TempDir dir;
        fs::create_directory("box");
        if (r.fileMode != 0)
            MakeFile("box/Omega.txt", "old\r\n", r.fileMode);
        const Names before = FolderEntries("box");
        ASSERT_EQ(chmod("box", r.folderMode), 0);
        ExpectFailure("box", "Omega.txt", r.reason);
        EXPECT_EQ(FolderEntries("box"), before);
        if (r.fileMode != 0) {
            EXPECT_EQ(ReadBytes("box/Omega.txt"), "old\r\n");
        }
    }
}

// The old file and the folder as they were after a save that failed once its
// temporary file was made.
void ExpectOldFileKept(const std::string& folder, const std::string& reason) {
    const Names before = FolderEntries(folder);
    ExpectFailure(folder, "Omega.txt", reason);
    EXPECT_EQ(ReadBytes(folder + "/Omega.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(folder), before) << "temporary left";
}

// A disk that fills while the temporary is written: here the file size limit,
// which any user may lower.
TEST(SaveFile, WriteThatFailsLeavesNoTemporary) {
    TempDir dir;
    fs::create_directory("box");
    MakeFile("box/Omega.txt", "old\r\n", 0644);
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit lowered = {2, limit.rlim_max};
    // Over the limit a write fails with EFBIG once the signal is ignored.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    ExpectOldFileKept("box", "File too large");
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
}

// In a folder with the sticky bit only the owner of a file may replace it,
// though anyone may write it: the rename is refused after the temporary was
// written. The launcher makes the folder and root's file in it.
TEST_F(AsUser, RenameRefusedLeavesNoTemporary) {
    const char* sticky = std::getenv("PCA_TEST_STICKY_FOLDER");
    if (sticky == nullptr)
        GTEST_SKIP() << "needs the sticky folder the launcher makes as root";
    ExpectOldFileKept(sticky, "Operation not permitted");
}

TEST_F(AsUser, WritableFileInLockedFolderIsWrittenInPlace) {
    TempDir dir;
    fs::create_directory("box");
    MakeFile("box/Omega.txt", "a longer old content\r\n", 0640);
    const ino_t before = Status("box/Omega.txt").st_ino;
    ASSERT_EQ(chmod("box", 0555), 0);
    SaveFileContents("box/Omega.txt", "1\r\n");
    EXPECT_EQ(ReadBytes("box/Omega.txt"), "1\r\n");
    const struct stat after = Status("box/Omega.txt");
    EXPECT_EQ(after.st_ino, before);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries("box"), Names{"Omega.txt"});
}

} // namespace
