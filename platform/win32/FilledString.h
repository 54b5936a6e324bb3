#ifndef PLATFORM_WIN32_FILLEDSTRING_H
#define PLATFORM_WIN32_FILLEDSTRING_H

#include "Windows.h"

#include <algorithm>
#include <string>

// The text that a Windows function writes into a buffer of the caller's, for
// the functions that return the length written, or the size they need or the
// buffer's size when it is too small: `fill(buffer, size)`. Empty when the
// function fails (returns 0).
template <typename Fill> std::wstring FilledString(Fill&& fill) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(std::max<std::size_t>(length, text.size() * 2));
    }
}

#endif
