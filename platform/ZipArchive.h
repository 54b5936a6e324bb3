#ifndef PLATFORM_ZIPARCHIVE_H
#define PLATFORM_ZIPARCHIVE_H

// A zip archive of whole files stored as they are, without compression: what
// a download of several small text files needs, and what every unzip reads.

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

struct ZipMember {
    std::string name;  // ASCII, as it is to be extracted
    std::string bytes; // the content, exactly
};

// A moment in the MS-DOS form the archive keeps: local time, two-second
// steps, years 1980 to 2107.
struct DosTime {
    int year, month, day, hour, minute, second;
};

// That form of a local time as the C library breaks it down (months from 0,
// years from 1900); a year before 1980 is kept as 1980.
DosTime DosTimeOf(const std::tm& local);

// CRC-32 as zip and PNG use it (reflected polynomial 0xEDB88320, start and
// final XOR 0xFFFFFFFF).
std::uint32_t Crc32(std::string_view bytes);

// The archive of `members` in their order, each dated `modified`.
std::string StoredZip(std::span<const ZipMember> members, DosTime modified);

#endif
