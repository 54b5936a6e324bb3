#include "Fonts.h"

#include "Utf16.h"

#include <algorithm>
#include <cwchar>

namespace {

// Windows' Korean faces (Malgun Gothic from Vista on, Gulim before), and the
// one Debian's fonts-nanum gives Wine.
const wchar_t* const KoreanFaces[] = {L"Malgun Gothic", L"Gulim", L"NanumGothic"};

// Every Windows 10 and 11 has this outline face of the bitmap "MS Sans
// Serif", with its widths, in every height: the face wherever the bitmap one
// lacks a height the form asks for.
const wchar_t OutlineSansSerif[] = L"Microsoft Sans Serif";

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

TEXTMETRICW MetricsOf(HDC dc, HFONT font) {
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    return metrics;
}

} // namespace

FontCache::FontCache(const FormLayout& layout, Dpi dpi)
    : styles{layout.form.font}, dpi(dpi), dc(CreateCompatibleDC(nullptr)) {
    for (const char* family : layout.form.fontFamilies)
        families.push_back(ToUtf16(family));
    families.insert(families.begin() + 1, OutlineSansSerif);
    for (const LabelSpec& label : layout.labels)
        styles.push_back(label.font);
}

FontCache::~FontCache() {
    for (const auto& [key, font] : fonts)
        DeleteObject(font);
    DeleteDC(dc);
}

const std::wstring& FontCache::Face() {
    if (face)
        return *face;
    for (const std::wstring& family : families) {
        if (!Installed(family))
            continue;
        if (std::all_of(styles.begin(), styles.end(), [&](FontSpec style) {
                return DrawsHeight(Font(family, style), dpi.Pixels(style.pixelHeight));
            }))
            return face.emplace(family);
    }
    // None of them: whatever Windows puts in the first one's place.
    return face.emplace(families.front());
}

HFONT FontCache::Get(FontSpec style) {
    return Font(Face(), style);
}

HFONT FontCache::ForText(FontSpec style, std::wstring_view text) {
    const HFONT font = Get(style);
    if (HasGlyphs(font, text))
        return font;
    for (const wchar_t* korean : KoreanFaces) {
        if (!Installed(korean))
            continue;
        const HFONT fallback = Font(korean, style);
        if (HasGlyphs(fallback, text))
            return fallback;
    }
    return font;
}

HFONT FontCache::Font(const std::wstring& family, FontSpec style) {
    const int pixels = dpi.Pixels(style.pixelHeight);
    auto found = fonts.find({family, pixels, style.bold});
    if (found == fonts.end()) {
        // A negative height is the character height without the leading: the
        // form's pixel heights.
        const HFONT font =
            CreateFontW(-pixels, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, family.c_str());
        found = fonts.emplace(std::tuple{family, pixels, style.bold}, font).first;
    }
    return found->second;
}

// CreateFont never fails for a missing face: it quietly takes another.
bool FontCache::Installed(const std::wstring& family) {
    auto known = installed.find(family);
    if (known == installed.end()) {
        LOGFONTW query{};
        query.lfCharSet = DEFAULT_CHARSET;
        family.copy(query.lfFaceName, LF_FACESIZE - 1);
        bool found = false;
        EnumFontFamiliesExW(dc, &query, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
        known = installed.emplace(family, found).first;
    }
    return known->second;
}

// A bitmap face has a few heights drawn pixel by pixel and gives the nearest
// one for any other, a smaller one at a high DPI; outline faces draw any.
bool FontCache::DrawsHeight(HFONT font, int pixels) const {
    const TEXTMETRICW metrics = MetricsOf(dc, font);
    return (metrics.tmPitchAndFamily & TMPF_VECTOR) ||
           metrics.tmHeight - metrics.tmInternalLeading == pixels;
}

bool FontCache::HasGlyphs(HFONT font, std::wstring_view text) {
    auto known = coverage.find(font);
    if (known == coverage.end())
        known = coverage.emplace(font, CharactersOf(dc, font)).first;
    return Covers(known->second, text);
}

std::vector<WCRANGE> CharactersOf(HDC dc, HFONT font) {
    if (!(MetricsOf(dc, font).tmPitchAndFamily & TMPF_TRUETYPE))
        return {{0, 0x100}};
    std::vector<WCRANGE> ranges;
    const HGDIOBJ previous = SelectObject(dc, font);
    if (const DWORD size = GetFontUnicodeRanges(dc, nullptr)) {
        std::vector<DWORD> buffer((size + sizeof(DWORD) - 1) / sizeof(DWORD));
        auto* set = reinterpret_cast<GLYPHSET*>(buffer.data());
        if (GetFontUnicodeRanges(dc, set))
            ranges.assign(set->ranges, set->ranges + set->cRanges);
    }
    SelectObject(dc, previous);
    return ranges;
}

bool Covers(const std::vector<WCRANGE>& characters, std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [&](wchar_t c) {
        return std::any_of(characters.begin(), characters.end(), [c](const WCRANGE& range) {
            return c >= range.wcLow && c - range.wcLow < range.cGlyphs;
        });
    });
}

// A face that is not installed comes out as another one, which GetTextFace
// names.
HFONT KoreanFontLike(HDC dc, const LOGFONTW& like, std::wstring_view text) {
    for (const wchar_t* korean : KoreanFaces) {
        LOGFONTW font = like;
        std::wstring_view(korean).copy(font.lfFaceName, LF_FACESIZE - 1);
        font.lfFaceName[std::wcslen(korean)] = L'\0';
        const HFONT made = CreateFontIndirectW(&font);
        const HGDIOBJ previous = SelectObject(dc, made);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, previous);
        if (std::wcscmp(face, korean) == 0 && Covers(CharactersOf(dc, made), text))
            return made;
        DeleteObject(made);
    }
    return nullptr;
}
