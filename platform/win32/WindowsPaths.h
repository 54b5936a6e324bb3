#ifndef PLATFORM_WIN32_WINDOWSPATHS_H
#define PLATFORM_WIN32_WINDOWSPATHS_H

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

// A path as the user writes it: without the "\\?\" that Windows puts before
// the paths it gives back from a handle ("\\?\UNC\server" for "\\server").
inline std::wstring UserPath(const std::wstring& path) {
    const std::wstring local = L"\\\\?\\", network = L"\\\\?\\UNC\\";
    if (path.starts_with(network))
        return L"\\\\" + path.substr(network.size());
    if (path.starts_with(local))
        return path.substr(local.size());
    return path;
}

// A folder's path without the separator it may end in, but for a drive's
// root, which "C:" alone would not name.
inline std::wstring WithoutTrailingSeparator(std::wstring path) {
    while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/') &&
           !(path.size() == 3 && path[1] == L':'))
        path.pop_back();
    return path;
}

#endif
