// What saving means on Windows beyond the line list's own tests: both slashes
// part folders, names are UTF-8, and a read-only file is not replaced.
#include "SaveFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

TEST(WindowsSave, BackslashAndSlashBothPartTheFolder) {
    TempDir dir;
    std::filesystem::create_directories("out/sub");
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
    EXPECT_EQ(ReadBytes(std::filesystem::path(u8"\u03a9-\u6f22\U0001f600.txt")), "-0.5000\r\n");
}

TEST(WindowsSave, ReadOnlyFileStaysWithTheReason) {
    TempDir dir;
    std::ofstream("Omega.txt", std::ios::binary) << "old\r\n";
    using std::filesystem::perms;
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    std::filesystem::permissions("Omega.txt", write, std::filesystem::perm_options::remove);
    try {
        SaveFileContents("Omega.txt", "new\r\n");
        ADD_FAILURE() << "replaced a read-only file";
    } catch (const FileWriteError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"Omega.txt\""), std::string::npos) << message;
        EXPECT_NE(message.find("denied"), std::string::npos) << message;
    }
    EXPECT_EQ(ReadBytes("Omega.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"Omega.txt"});
    std::filesystem::permissions("Omega.txt", write, std::filesystem::perm_options::add);
}

} // namespace
