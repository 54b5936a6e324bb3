#include "Fonts.h"

#include "Utf16.h"

namespace {

// Windows' Korean faces (Malgun Gothic from Vista on, Gulim before), and the
// one Debian's fonts-nanum gives Wine.
const wchar_t* const KoreanFaces[] = {L"Malgun Gothic", L"Gulim", L"NanumGothic"};

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

} // namespace

FontCache::FontCache(const FormSpec& form, Dpi dpi) : dpi(dpi), dc(CreateCompatibleDC(nullptr)) {
    for (const char* family : form.fontFamilies)
        families.push_back(ToUtf16(family));
}

FontCache::~FontCache() {
    for (const auto& [key, font] : fonts)
        DeleteObject(font);
    DeleteDC(dc);
}

HFONT FontCache::Get(FontSpec style) {
    const int pixels = dpi.Pixels(style.pixelHeight);
    for (const std::wstring& face : families) {
        if (!Installed(face))
            continue;
        const HFONT font = Font(face, style);
        if (DrawsHeight(font, pixels))
            return font;
    }
    // None of them: whatever Windows puts in the first one's place.
    return Font(families.front(), style);
}

HFONT FontCache::ForText(FontSpec style, std::wstring_view text) {
    const HFONT font = Get(style);
    if (HasGlyphs(font, text))
        return font;
    for (const wchar_t* face : KoreanFaces) {
        if (!Installed(face))
            continue;
        const HFONT korean = Font(face, style);
        if (HasGlyphs(korean, text))
            return korean;
    }
    return font;
}

HFONT FontCache::Font(const std::wstring& face, FontSpec style) {
    const int pixels = dpi.Pixels(style.pixelHeight);
    auto found = fonts.find({face, pixels, style.bold});
    if (found == fonts.end()) {
        // A negative height is the character height without the leading: the
        // form's pixel heights.
        const HFONT font =
            CreateFontW(-pixels, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, face.c_str());
        found = fonts.emplace(std::tuple{face, pixels, style.bold}, font).first;
    }
    return found->second;
}

// CreateFont never fails for a missing face: it quietly takes another.
bool FontCache::Installed(const std::wstring& face) {
    auto known = installed.find(face);
    if (known == installed.end()) {
        LOGFONTW query{};
        query.lfCharSet = DEFAULT_CHARSET;
        face.copy(query.lfFaceName, LF_FACESIZE - 1);
        bool found = false;
        EnumFontFamiliesExW(dc, &query, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
        known = installed.emplace(face, found).first;
    }
    return known->second;
}

// A bitmap face has a few heights drawn pixel by pixel and gives the nearest
// one for any other, a smaller one at a high DPI; outline faces draw any.
bool FontCache::DrawsHeight(HFONT font, int pixels) const {
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    return (metrics.tmPitchAndFamily & TMPF_VECTOR) ||
           metrics.tmHeight - metrics.tmInternalLeading == pixels;
}

bool FontCache::HasGlyphs(HFONT font, std::wstring_view text) const {
    if (text.empty())
        return true;
    std::vector<WORD> glyphs(text.size());
    const HGDIOBJ previous = SelectObject(dc, font);
    const DWORD converted = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()),
                                             glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    if (converted == GDI_ERROR)
        return false;
    for (WORD glyph : glyphs)
        if (glyph == 0xffff)
            return false;
    return true;
}
