#include "ZipArchive.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// Zip numbers are little-endian.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The fields a member's local header and its central directory entry share,
// from "version needed" to the name's length.
void PutCommonFields(std::string& out, const ZipMember& member, std::uint32_t crc,
                     std::uint32_t dosTime, std::uint32_t dosDate) {
    const auto size = static_cast<std::uint32_t>(member.bytes.size());
    Put16(out, 10); // version needed: 1.0, stored members
    Put16(out, 0);  // flags: none
    Put16(out, 0);  // method: stored
    Put16(out, dosTime);
    Put16(out, dosDate);
    Put32(out, crc);
    Put32(out, size); // compressed size
    Put32(out, size); // uncompressed size
    Put16(out, static_cast<std::uint32_t>(member.name.size()));
    Put16(out, 0); // extra field length
}

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        c = CrcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

DosTime DosTimeOf(const std::tm& local) {
    return {std::max(local.tm_year + 1900, 1980),
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

std::string StoredZip(std::span<const ZipMember> members, DosTime modified) {
    const auto dosTime = static_cast<std::uint32_t>(modified.hour << 11 | modified.minute << 5 |
                                                    modified.second / 2);
    const auto dosDate = static_cast<std::uint32_t>((modified.year - 1980) << 9 |
                                                    modified.month << 5 | modified.day);
    std::string archive, directory;
    for (const ZipMember& member : members) {
        const std::uint32_t crc = Crc32(member.bytes);
        const auto offset = static_cast<std::uint32_t>(archive.size());
        Put32(archive, 0x04034B50); // local file header
        PutCommonFields(archive, member, crc, dosTime, dosDate);
        archive += member.name;
        archive += member.bytes;

        Put32(directory, 0x02014B50); // central directory entry
        Put16(directory, 20);         // made by: MS-DOS, version 2.0
        PutCommonFields(directory, member, crc, dosTime, dosDate);
        Put16(directory, 0); // comment length
        Put16(directory, 0); // disk number
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, offset);
        directory += member.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    const auto count = static_cast<std::uint32_t>(members.size());
    archive += directory;
    Put32(archive, 0x06054B50); // end of central directory
    Put16(archive, 0);          // this disk
    Put16(archive, 0);          // disk with the directory
    Put16(archive, count);      // entries on this disk
    Put16(archive, count);      // entries in all
    Put32(archive, static_cast<std::uint32_t>(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0); // comment length
    return archive;
}
