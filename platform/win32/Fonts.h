#ifndef PLATFORM_WIN32_FONTS_H
#define PLATFORM_WIN32_FONTS_H

#include "Dpi.h"
#include "FormLayout.h"
#include "Windows.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The fonts of a form at one DPI, made when first asked for and freed with the
// cache; a window that moves to another DPI makes a new cache.
class FontCache {
public:
    FontCache(const FormSpec& form, Dpi dpi);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The form's font in `style`: the first of its families that is installed
    // and draws that height.
    HFONT Get(FontSpec style);
    // That font, or where it lacks a glyph of `text` a Korean face that has
    // them all.
    HFONT ForText(FontSpec style, std::wstring_view text);

private:
    HFONT Font(const std::wstring& face, FontSpec style);
    bool Installed(const std::wstring& face);
    bool DrawsHeight(HFONT font, int pixels) const;
    bool HasGlyphs(HFONT font, std::wstring_view text) const;

    std::vector<std::wstring> families;
    Dpi dpi;
    HDC dc; // for measuring, with no window behind it
    std::map<std::tuple<std::wstring, int, bool>, HFONT> fonts;
    std::map<std::wstring, bool> installed;
};

#endif
