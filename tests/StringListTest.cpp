#include "StringList.h"
#include "ResultFile.h"
#include "TempDir.h"

#include "Conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using Names = std::vector<std::string>;

TEST(StringList, EveryLineEndsWithCrLf) {
    TempDir dir;
    TStringList lines;
    lines.Add("0.7071");
    lines.Add("-1");
    lines.Add("");
    EXPECT_EQ(lines.Count(), 3);
    lines.SaveToFile("out.txt");
    EXPECT_EQ(ReadBytes("out.txt"), "0.7071\r\n-1\r\n\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"out.txt"});
}

#ifndef _WIN32 // permission bits and the umask are POSIX's
TEST(StringList, EmptyListGivesEmptyFileWithPlainPermissions) {
    TempDir dir;
    const mode_t mask = umask(022);
    TStringList().SaveToFile("empty.txt");
    umask(mask);
    EXPECT_EQ(std::filesystem::file_size("empty.txt"), 0u);
    struct stat info {};
    ASSERT_EQ(stat("empty.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}
#endif

TEST(StringList, ReplacesAnExistingFile) {
    TempDir dir;
    TStringList lines;
    for (int i = 0; i < 81; ++i)
        lines.Add("123456789");
    lines.SaveToFile("Omega.txt");
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    lines.Add("1");
    lines.SaveToFile("Omega.txt");
    EXPECT_EQ(ReadBytes("Omega.txt"), "1\r\n");
}

// Root ignores folder permissions, so the failures are ones that hold for root
// too: the name is taken by a folder, or the folder is gone.
TEST(StringList, FailureNamesTheFileAndLeavesNoTrace) {
    TempDir dir;
    std::filesystem::create_directory("v.txt");
    std::ofstream("lamda.txt", std::ios::binary) << "old\r\n";
    TStringList lines;
    lines.Add("1");
    try {
        lines.SaveToFile("v.txt");
        FAIL() << "saved over a folder";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("\"v.txt\""), std::string::npos) << e.what();
#ifndef _WIN32 // Windows calls it "access denied"
        EXPECT_NE(std::string(e.what()).find(SaveReason::IsFolder), std::string::npos) << e.what();
#endif
    }
    EXPECT_TRUE(std::filesystem::is_directory("v.txt"));
    EXPECT_EQ(ReadBytes("lamda.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(dir.path), (Names{"lamda.txt", "v.txt"}));
}

TEST(StringList, FailureWhenTheFolderIsGone) {
    TempDir dir;
    TStringList lines;
    lines.Add("1");
    EXPECT_THROW(lines.SaveToFile("gone/Omega.txt"), FileWriteError);
    std::filesystem::create_directory("gone");
    lines.SaveToFile("gone/Omega.txt");
    EXPECT_EQ(FolderEntries(dir.path / "gone"), Names{"Omega.txt"});
    std::filesystem::remove_all("gone");
    try {
        lines.SaveToFile("gone/Omega.txt");
        FAIL() << "saved into a removed folder";
    } catch (const FileWriteError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Omega.txt"), std::string::npos) << message;
        EXPECT_NE(message.find("gone"), std::string::npos) << message;
    }
    EXPECT_EQ(FolderEntries(dir.path), Names{});
}

TEST(ResultFile, WritesEachValueInItsFormat) {
    TempDir dir;
    Regional = RegionalSettings{};
    TStringList lines;
    const std::array<double, 3> values = {2.5, -3.1e-11, 0.70710678};
    WriteResultFile(lines, "general.txt", values, NumberFormat::General);
    EXPECT_EQ(lines.Count(), 0);
    WriteResultFile(lines, "fixed.txt", values, NumberFormat::Fixed);
    EXPECT_EQ(ReadBytes("general.txt"), "2.5\r\n-3.1E-11\r\n0.70710678\r\n");
    EXPECT_EQ(ReadBytes("fixed.txt"), "2.5000\r\n0.0000\r\n0.7071\r\n");
    WriteResultFile(lines, "general.txt", {}, NumberFormat::General);
    EXPECT_EQ(ReadBytes("general.txt"), "");
}

TEST(ResultFile, FailedSaveClearsTheListForTheNextFile) {
    TempDir dir;
    std::filesystem::create_directory("v.txt");
    TStringList lines;
    const std::array<double, 2> first = {1, 2};
    const std::array<double, 1> second = {3};
    EXPECT_THROW(WriteResultFile(lines, "v.txt", first, NumberFormat::General), FileWriteError);
    EXPECT_EQ(lines.Count(), 0);
    WriteResultFile(lines, "Omega.txt", second, NumberFormat::General);
    EXPECT_EQ(ReadBytes("Omega.txt"), "3\r\n");
}

} // namespace
