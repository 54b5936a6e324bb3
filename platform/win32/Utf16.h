#ifndef PLATFORM_WIN32_UTF16_H
#define PLATFORM_WIN32_UTF16_H

#include <string>
#include <string_view>

// Our text is UTF-8, the Windows API's UTF-16. Invalid sequences become
// U+FFFD.
std::wstring ToUtf16(std::string_view text);
std::string ToUtf8(std::wstring_view text);

#endif
