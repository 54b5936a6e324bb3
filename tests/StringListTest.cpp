/*
 * Checks the bytes TStringList saves, that a save replaces an older file whole, and that a failed
 * one throws FileWriteError and leaves nothing behind. Each test works in its own TempDir, so
 * relative names land there and the folder listing reveals stray files.
 */
#include "StringList.h"
#include "SaveOverAFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Names = std::vector<std::string>;

TEST(StringList, EveryLineEndsWithCrLf) {
    TempDir dir;
    TStringList lines;
    lines.Add("0.7071");
    lines.Add("-1");
    // An empty line still counts and still gets its line ending.
    lines.Add("");
    EXPECT_EQ(lines.Count(), 3);
    lines.SaveToFile("out.txt");
    EXPECT_EQ(ReadBytes("out.txt"), "0.7071\r\n-1\r\n\r\n");
    EXPECT_EQ(FolderEntries(dir.path), Names{"out.txt"});
}

TEST(StringList, ReplacesAnExistingFile) {
    TempDir dir;
    TStringList lines;
    // The first file is 81 lines of 11 bytes, 891 in all, against 3 bytes for the second, so any
    // tail that survived would show.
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
    std::ofstream("lamda.txt", std::ios::binary) << "old\r\n";
    const std::string message = SaveOverAFolder("v.txt");
    EXPECT_NE(message.find("\"v.txt\""), std::string::npos) << "saved over a folder: " << message;
    EXPECT_TRUE(std::filesystem::is_directory("v.txt"));
    // A neighbouring file must come through the failed save untouched.
    EXPECT_EQ(ReadBytes("lamda.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(dir.path), (Names{"lamda.txt", "v.txt"}));
}

TEST(StringList, FailureWhenTheFolderIsGone) {
    TempDir dir;
    TStringList lines;
    lines.Add("1");
    // Saving does not create the missing folder; the same list saves once the folder exists.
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
    // The failed save must neither bring the folder back nor leave a file beside it.
    EXPECT_EQ(FolderEntries(dir.path), Names{});
}

} // namespace
