#include "Fonts.h"

#include "Utf16.h"

#include <algorithm>
#include <cwchar>

namespace {

// Windows' Korean faces (Malgun Gothic from Vista on, Gulim before), and the
// ones Debian's fonts-nanum gives Wine: NanumGothic's bold does not show at
// some heights, NanumBarunGothic's does there.
const wchar_t* const KoreanFaces[] = {L"Malgun Gothic", L"Gulim", L"NanumGothic",
                                      L"NanumBarunGothic"};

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

// How much ink a row across the stem of an "l" in `font` holds, in whole
// pixels, on the rows of its lower half: the width of its stroke, its
// smoothed edges counted by their part.
double StemWidth(HDC dc, HFONT font) {
    const TEXTMETRICW metrics = MetricsOf(dc, font);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 2 * metrics.tmMaxCharWidth + 4;
    info.bmiHeader.biHeight = -metrics.tmHeight; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!canvas)
        return 0;
    const HGDIOBJ previousCanvas = SelectObject(dc, canvas);
    const HGDIOBJ previousFont = SelectObject(dc, font);
    const int width = info.bmiHeader.biWidth;
    PatBlt(dc, 0, 0, width, metrics.tmHeight, WHITENESS);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 2, 0, L"l", 1);
    GdiFlush();
    // Above the baseline, where an "l" is its stem alone.
    const int top = metrics.tmAscent / 2, bottom = metrics.tmAscent * 7 / 8;
    double ink = 0;
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const RGBQUAD*>(bits) + y * width;
        for (int x = 0; x < width; ++x)
            ink += (255 - row[x].rgbGreen) / 255.0;
    }
    SelectObject(dc, previousFont);
    SelectObject(dc, previousCanvas);
    DeleteObject(canvas);
    return bottom > top ? ink / (bottom - top) : 0;
}

} // namespace

std::vector<std::wstring> FaceFamilies(const FormSpec& form) {
    std::vector<std::wstring> families;
    for (const char* family : form.fontFamilies)
        families.push_back(ToUtf16(family));
    families.insert(families.begin() + 1, OutlineSansSerif);
    return families;
}

const std::wstring* FirstFace(const std::vector<std::wstring>& families,
                              const std::function<bool(const std::wstring&)>& serves) {
    const auto found = std::find_if(families.begin(), families.end(), serves);
    return found == families.end() ? nullptr : &*found;
}

FontCache::FontCache(const FormLayout& layout, Dpi dpi)
    : families(FaceFamilies(layout.form)), styles{layout.form.font}, dpi(dpi),
      dc(CreateCompatibleDC(nullptr)) {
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
    const std::wstring* first = FirstFace(families, [&](const std::wstring& family) {
        return Installed(family) && std::all_of(styles.begin(), styles.end(), [&](FontSpec style) {
                   return DrawsHeight(Font(family, style), dpi.Pixels(style.pixelHeight));
               });
    });
    // None of them: whatever Windows puts in the first one's place.
    return face.emplace(first ? *first : families.front());
}

// Bold text where the face's bold does not show at its height in the next
// family of the list whose bold does.
HFONT FontCache::Get(FontSpec style) {
    const std::wstring& form = Face();
    if (!style.bold || DrawsBold(form, style))
        return Font(form, style);
    const auto after = std::find(families.begin(), families.end(), form);
    const std::vector<std::wstring> later(after == families.end() ? after : after + 1,
                                          families.end());
    const std::wstring* bold = FirstFace(later, [&](const std::wstring& family) {
        return Installed(family) &&
               DrawsHeight(Font(family, style), dpi.Pixels(style.pixelHeight)) &&
               DrawsBold(family, style);
    });
    return Font(bold ? *bold : form, style);
}

// The first Korean face that has the characters and, for bold text, a bold
// at this height; failing that, the first that has the characters.
HFONT FontCache::ForText(FontSpec style, std::wstring_view text) {
    const HFONT font = Get(style);
    if (HasGlyphs(font, text))
        return font;
    HFONT fallback = nullptr;
    for (const wchar_t* korean : KoreanFaces) {
        if (!Installed(korean) || !HasGlyphs(Font(korean, style), text))
            continue;
        if (!style.bold || DrawsBold(korean, style))
            return Font(korean, style);
        if (!fallback)
            fallback = Font(korean, style);
    }
    return fallback ? fallback : font;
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

// Some faces have no bold at small heights, or one whose strokes Windows
// draws no wider than the regular ones: a bold that does not show.
bool FontCache::DrawsBold(const std::wstring& family, FontSpec style) {
    const auto stem = [this](HFONT font) {
        auto known = stems.find(font);
        if (known == stems.end())
            known = stems.emplace(font, StemWidth(dc, font)).first;
        return known->second;
    };
    return stem(Font(family, style)) >= stem(Font(family, {style.pixelHeight, false})) + MinBolder;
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
