// What the line list's files are on POSIX systems: their permission bits, and
// the reason a save gives when a folder stands in the file's place.
#include "StringList.h"
#include "SaveOverAFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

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

TEST(StringList, SavingOverAFolderSaysItIsAFolder) {
    TempDir dir;
    const std::string message = SaveOverAFolder("v.txt");
    EXPECT_NE(message.find(SaveReason::IsFolder), std::string::npos)
        << "saved over a folder: " << message;
}

} // namespace
