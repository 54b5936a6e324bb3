#include "ZipArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

std::uint32_t Read16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

} // namespace

TEST(Crc32, MatchesTheStandardCheckValues) {
    const struct {
        std::string text;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string("\0\xFF\r\n", 4), 0xCAA77CA2u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Crc32(c.text), c.crc) << c.text;
}

// The C library counts months from 0 and years from 1900; the archive's
// years start at 1980.
TEST(DosTimeOf, TakesTheCLibrarysCounts) {
    struct Case {
        int year, month; // as std::tm counts them
        DosTime expected;
    };
    const auto fields = [](const DosTime& t) {
        return std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second};
    };
    for (const Case& c :
         {Case{127, 0, {2027, 1, 2, 8, 50, 30}}, Case{126, 11, {2026, 12, 2, 8, 50, 30}},
          Case{70, 0, {1980, 1, 2, 8, 50, 30}}}) {
        std::tm local{};
        local.tm_year = c.year;
        local.tm_mon = c.month;
        local.tm_mday = 2;
        local.tm_hour = 8;
        local.tm_min = 50;
        local.tm_sec = 30;
        EXPECT_EQ(fields(DosTimeOf(local)), fields(c.expected)) << c.year << " " << c.month;
    }
}

// Laid out by hand from the format's description; `unzip -v` lists it as one
// stored member of 4 bytes dated 2026-12-26 13:45:58 with CRC 0x53336A81.
TEST(StoredZip, OneMemberByteForByte) {
    const std::vector<ZipMember> members = {{"a.txt", "1\r\n2"}};
    const std::string archive = StoredZip(members, {2026, 12, 26, 13, 45, 58});
    const unsigned char expected[] = {
        // local header: signature, version 1.0, flags, stored, time, date
        0x50, 0x4B, 0x03, 0x04, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0xBD, 0x6D, 0x9A, 0x5D,
        // CRC-32, sizes 4 and 4, name length 5, no extra field, name, content
        0x81, 0x6A, 0x33, 0x53, 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00,
        0x00, 'a', '.', 't', 'x', 't', '1', '\r', '\n', '2',
        // central directory: signature, made by 2.0, then as above
        0x50, 0x4B, 0x01, 0x02, 0x14, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0xBD, 0x6D, 0x9A,
        0x5D, 0x81, 0x6A, 0x33, 0x53, 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00,
        0x00, 0x00,
        // comment length, disk, internal and external attributes, offset 0, name
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 'a',
        '.', 't', 'x', 't',
        // end of central directory: disks, 1 and 1 entries, size 51 at offset 39
        0x50, 0x4B, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x33, 0x00, 0x00,
        0x00, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(archive, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(StoredZip, DirectoryFindsEveryMemberInOrder) {
    const std::vector<ZipMember> members = {{"Omega.txt", "81\r\n"}, {"", ""}, {"v.txt", "x"}};
    const std::string archive = StoredZip(members, {1980, 1, 1, 0, 0, 0});
    const std::size_t end = archive.size() - 22;
    ASSERT_EQ(Read32(archive, end), 0x06054B50u);
    EXPECT_EQ(Read16(archive, end + 10), members.size());
    std::size_t entry = Read32(archive, end + 16);
    for (const ZipMember& member : members) {
        ASSERT_EQ(Read32(archive, entry), 0x02014B50u);
        EXPECT_EQ(Read32(archive, entry + 16), Crc32(member.bytes));
        const std::size_t nameLength = Read16(archive, entry + 28);
        EXPECT_EQ(archive.substr(entry + 46, nameLength), member.name);
        const std::size_t local = Read32(archive, entry + 42);
        ASSERT_EQ(Read32(archive, local), 0x04034B50u);
        EXPECT_EQ(archive.substr(local + 30 + nameLength, member.bytes.size()), member.bytes);
        entry += 46 + nameLength;
    }
    EXPECT_EQ(entry, end);
}
