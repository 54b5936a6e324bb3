/*
 * Checks that WriteResultFile puts each value on its own CRLF-ended line, and that the list it
 * borrows comes back empty after success and failure alike.
 */
#include "ResultFile.h"
#include "TempDir.h"

#include "Conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

TEST(ResultFile, WritesEachValueInItsFormat) {
    TempDir dir;
    // Regional is global and is reset so that the expected decimal point holds.
    Regional = RegionalSettings{};
    TStringList lines;
    const std::array<double, 3> values = {2.5, -3.1e-11, 0.70710678};
    WriteResultFile(lines, "general.txt", values, NumberFormat::General);
    EXPECT_EQ(lines.Count(), 0);
    WriteResultFile(lines, "fixed.txt", values, NumberFormat::Fixed);
    EXPECT_EQ(ReadBytes("general.txt"), "2.5\r\n-3.1E-11\r\n0.70710678\r\n");
    // Four decimals round -3.1e-11 to zero, written without a minus sign.
    EXPECT_EQ(ReadBytes("fixed.txt"), "2.5000\r\n0.0000\r\n0.7071\r\n");
    // No values still replace the earlier file, with an empty one.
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
    // Lines left over from the failed save would appear before the 3.
    WriteResultFile(lines, "Omega.txt", second, NumberFormat::General);
    EXPECT_EQ(ReadBytes("Omega.txt"), "3\r\n");
}

} // namespace
