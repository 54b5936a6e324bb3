/*
 * Turns a Windows error code into a short phrase that fits inside a longer message.
 */
#include "SystemReason.h"

#include "Utf16.h"

std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    // Windows allocates this buffer itself, hence the LocalFree once the text is copied.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text, length);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    // A code without system text still yields its number.
    if (reason.empty())
        return "error " + std::to_string(error);
    return ToUtf8(reason);
}
