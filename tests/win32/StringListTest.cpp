// What the line list's files are on Windows: the system's reason when saving
// fails.
#include "StringList.h"
#include "SaveOverAFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(WindowsStringList, SavingOverAFolderIsDenied) {
    TempDir dir;
    const std::string message = SaveOverAFolder("v.txt");
    EXPECT_NE(message.find("denied"), std::string::npos) << "saved over a folder: " << message;
}

} // namespace
