#ifndef PLATFORM_WIN32_FONTS_H
#define PLATFORM_WIN32_FONTS_H

#include "Dpi.h"
#include "FormLayout.h"
#include "Windows.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The characters `font` draws, as its own report gives them: that of a
// bitmap face taken to be Latin-1 alone, as it may report glyphs (also to
// GetGlyphIndicesW) for characters that it draws as boxes.
std::vector<WCRANGE> CharactersOf(HDC dc, HFONT font);
bool Covers(const std::vector<WCRANGE>& characters, std::wstring_view text);
// A font like `like` in the first Korean face that draws all of `text`, for
// the caller to delete; null where no such face is installed.
HFONT KoreanFontLike(HDC dc, const LOGFONTW& like, std::wstring_view text);

// The families the form's face is taken from, in the order tried: the form's
// own list, with Windows' outline face of its bitmap one right after it.
std::vector<std::wstring> FaceFamilies(const FormSpec& form);
// The first of `families` that `serves`; null when none does.
const std::wstring* FirstFace(const std::vector<std::wstring>& families,
                              const std::function<bool(const std::wstring&)>& serves);

// The fonts of a form at one DPI, made when first asked for and freed with the
// cache; a window that moves to another DPI makes a new cache.
class FontCache {
public:
    // For the form's font and those of its labels.
    FontCache(const FormLayout& layout, Dpi dpi);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The form's font in `style`, in its face at this DPI, or for bold text
    // whose bold does not show in that face, in the next family whose does.
    HFONT Get(FontSpec style);
    // That font, or where it lacks a character of `text` a Korean face that
    // has them all.
    HFONT ForText(FontSpec style, std::wstring_view text);
    // The face of the form at this DPI: the first of its families that is
    // installed and draws every height the form asks for, so that one scale
    // mixes faces only where a bold does not show.
    const std::wstring& Face();

private:
    HFONT Font(const std::wstring& face, FontSpec style);
    bool Installed(const std::wstring& face);
    bool DrawsHeight(HFONT font, int pixels) const;
    bool DrawsBold(const std::wstring& family, FontSpec style);
    bool HasGlyphs(HFONT font, std::wstring_view text);

    // How much wider than the regular stroke a bold one is at the least, in
    // pixels.
    static constexpr double MinBolder = 0.5;

    std::vector<std::wstring> families;
    std::vector<FontSpec> styles; // every font the form asks for
    Dpi dpi;
    HDC dc; // for measuring, with no window behind it
    std::optional<std::wstring> face;
    std::map<std::tuple<std::wstring, int, bool>, HFONT> fonts;
    std::map<std::wstring, bool> installed;
    // The characters each font draws, as ranges of its own report.
    std::map<HFONT, std::vector<WCRANGE>> coverage;
    std::map<HFONT, double> stems; // the width of each font's strokes
};

#endif
