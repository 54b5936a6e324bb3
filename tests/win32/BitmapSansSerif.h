#ifndef TESTS_WIN32_BITMAPSANSSERIF_H
#define TESTS_WIN32_BITMAPSANSSERIF_H

#include "win32/Windows.h"

#include <string>

// "MS Sans Serif", the bitmap face that Windows has: Wine's own, from Debian's
// fonts-wine, which Wine here does not load itself. Installed for this
// program only, while the object lives.
class BitmapSansSerif {
public:
    BitmapSansSerif() : installed(AddFontResourceExW(File, FR_PRIVATE, nullptr) > 0) {}
    ~BitmapSansSerif() {
        if (installed)
            RemoveFontResourceExW(File, FR_PRIVATE, nullptr);
    }
    BitmapSansSerif(const BitmapSansSerif&) = delete;
    BitmapSansSerif& operator=(const BitmapSansSerif&) = delete;

    const bool installed;

private:
    static constexpr const wchar_t* File = WINE_FONTS_DIR L"/sserife.fon";
};

// The face that Windows draws a font in: one that it chose in the place of a
// missing one, too.
inline std::wstring FaceOf(HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return face;
}

#endif
