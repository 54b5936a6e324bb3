// Where the Windows program works, and so where its result files go, given
// where it was started.
#include "win32/WorkingFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring program = L"C:\\Users\\ada\\AppData\\Local\\Programs\\PCA Test";
const std::wstring documents = L"C:\\Users\\ada\\OneDrive\\Documents";

// One row of the table; exists is handed to ChosenWorkingFolder as an argument, next to the
// current folder.
struct Start {
    const char* what;
    std::wstring current;
    bool exists;
    std::wstring expected; // empty: stays
};

TEST(WorkingFolder, ProgramsOwnOrAMissingFolderGivesDocuments) {
    const Start starts[] = {
        {"its own folder", program, true, documents},
        {"its own folder, spelt otherwise", L"c:/users/ADA/AppData/Local/Programs/PCA Test\\", true,
         documents},
        {"its own folder, long-path form", L"\\\\?\\" + program, true, documents},
        {"a folder of the user's", L"D:\\Lab\\Week 3", true, L""},
        {"a folder inside its own", program + L"\\data", true, L""},
        {"its parent", L"C:\\Users\\ada\\AppData\\Local\\Programs", true, L""},
        {"a folder that was moved", L"C:\\Users\\ada\\Documents", false, documents},
        {"Documents itself", L"C:\\Users\\ada\\OneDrive\\Documents\\", true, L""},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so what is printed to tell which row failed.
    for (const Start& start : starts)
        EXPECT_EQ(ChosenWorkingFolder(start.current, start.exists, program, documents),
                  start.expected)
            << start.what;
}

TEST(WorkingFolder, WithoutADocumentsFolderTheProgramStays) {
    // With no Documents path there is nowhere to move to, so even a missing current folder gives
    // the empty result.
    EXPECT_EQ(ChosenWorkingFolder(program, true, program, L""), L"");
    EXPECT_EQ(ChosenWorkingFolder(L"D:\\gone", false, program, L""), L"");
}

TEST(WorkingFolder, RootsAndSharesCompareWhole) {
    EXPECT_TRUE(SameFolder(L"C:\\", L"c:\\"));
    EXPECT_FALSE(SameFolder(L"C:\\", L"C:\\Users"));
    EXPECT_TRUE(SameFolder(L"\\\\server\\share\\PCA Test", L"\\\\SERVER\\share\\pca test\\"));
    // One path is the beginning of the other here, so a prefix comparison would wrongly match.
    EXPECT_FALSE(SameFolder(L"\\\\server\\share\\PCA", L"\\\\server\\share\\PCA Test"));
}

} // namespace
