// Saving on a file system mounted read-only, which even root may not write:
// the launcher (run-on-read-only-fs.sh) mounts one with a result file in it.
#include "SaveFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Neither the existing file nor a new one can be written there, and both say
// why as the folder's reason, as a write-protected drive does on Windows.
TEST(ReadOnlyFileSystem, SavesAreRefusedAsInAReadOnlyFolder) {
    const char* mounted = std::getenv("PCA_TEST_READ_ONLY_FOLDER");
    if (mounted == nullptr)
        GTEST_SKIP() << "needs the read-only file system the launcher mounts";
    const fs::path folder = mounted;
    for (const char* file : {"Omega.txt", "lamda.txt"}) {
        SCOPED_TRACE(file);
        try {
            SaveFileContents((folder / file).string(), "new\r\n");
            ADD_FAILURE() << "saved";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.what(), "Could not save \"" + std::string(file) + "\" in " +
                                    folder.string() + ": " + SaveReason::FolderReadOnly);
        }
    }
    EXPECT_EQ(ReadBytes(folder / "Omega.txt"), "old\r\n");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"Omega.txt"});
}

} // namespace
