/*
 * Checks the UTF-8 and UTF-16 conversions against fixed pairs in both directions, then with one
 * malformed input each way.
 */
#include "win32/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Text {
    std::string utf8;
    std::wstring utf16;
};

TEST(Utf16, ConvertsBothWays) {
    // The last pair gives its length, 3, because a string built from the bare literal would end at
    // the NUL.
    const Text texts[] = {
        {"", L""},
        {"0.7071", L"0.7071"},
        {"\u00a0\u2019", {0x00a0, 0x2019}},                 // two and three bytes
        {"\U0001f600", {0xd83d, 0xde00}},                   // a surrogate pair
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)}, // NUL inside
    };
    for (const Text& t : texts) {
        EXPECT_EQ(ToUtf16(t.utf8), t.utf16) << t.utf8;
        EXPECT_EQ(ToUtf8(t.utf16), t.utf8) << t.utf8;
    }
}

TEST(Utf16, InvalidSequencesBecomeTheReplacementCharacter) {
    // The literal is split because a hex escape takes in every hex digit after it, so the 2 would
    // join \xff.
    EXPECT_EQ(ToUtf16("1\xff"
                      "2"),
              L"1\ufffd2");
    // 0xd800 opens a surrogate pair that L'2' cannot close; it alone is replaced, and the 2 is
    // kept.
    EXPECT_EQ(ToUtf8(std::wstring{L'1', wchar_t(0xd800), L'2'}), "1\ufffd2");
}

} // namespace
