/*
 * Reads and changes the page's elements through small JavaScript functions defined with EM_JS. The
 * wrappers in the namespace turn C++ strings and colours into the pointers and integers those
 * functions take. No element state is kept on this side, so a read asks the page afresh. Element
 * numbers index Page.elements unchecked, so pass on only those Find returned.
 */
#include "PageElements.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, page_find, (const char* name), { return Page.find(UTF8ToString(name)); });
EM_JS(int, page_enabled, (int element), { return !Page.elements[element].disabled; });
EM_JS(void, page_set_enabled, (int element, int enabled), {
    Page.elements[element].disabled = !enabled;
});
EM_JS(int, page_visible, (int element), { return !Page.elements[element].hidden; });
EM_JS(void, page_set_visible, (int element, int visible), {
    Page.elements[element].hidden = !visible;
});
// parseInt drops the unit, so an inline "120px" gives 120. Only the inline style is read, which
// the form's markup writes for each control.
EM_JS(int, page_left, (int element), { return parseInt(Page.elements[element].style.left, 10); });
EM_JS(void, page_set_left, (int element, int left), {
    Page.elements[element].style.left = left + "px";
});
// The new string belongs to the caller, which must free it; Text does so through TakePageString.
EM_JS(char*, page_text, (int element), { return Page.newString(Page.text(element)); });
EM_JS(void, page_set_text, (int element, const char* text), {
    Page.setText(element, UTF8ToString(text));
});
EM_JS(void, page_set_colours, (int element, int background, int text, int disabled), {
    Page.setColours(element, background, text, disabled);
});
// select() belongs to text fields, so the element must be one of the form's boxes.
EM_JS(void, page_focus_and_select_all, (int element), {
    const box = Page.elements[element];
    box.focus();
    box.select();
});
EM_JS(void, page_set_accessible_name, (int element, const char* name), {
    Page.elements[element].setAttribute("aria-label", UTF8ToString(name));
});
// clang-format on

// A colour as the page script takes it: 0xRRGGBB.
int Packed(Rgb colour) {
    // Red 255, green 128 and blue 0 give 0xFF8000.
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

} // namespace

namespace PageElements {

int Find(const std::string& name) {
    return page_find(name.c_str());
}

bool Enabled(int element) {
    return page_enabled(element);
}

void SetEnabled(int element, bool enabled) {
    page_set_enabled(element, enabled);
}

bool Visible(int element) {
    return page_visible(element);
}

void SetVisible(int element, bool visible) {
    page_set_visible(element, visible);
}

int Left(int element) {
    return page_left(element);
}

void SetLeft(int element, int left) {
    page_set_left(element, left);
}

std::string Text(int element) {
    // The temporary owner lives until the returned string is built, so the characters are copied
    // before they are freed.
    return TakePageString(page_text(element)).get();
}

void SetText(int element, const std::string& text) {
    page_set_text(element, text.c_str());
}

void SetColours(int element, Rgb background, Rgb text, Rgb disabledText) {
    page_set_colours(element, Packed(background), Packed(text), Packed(disabledText));
}

void FocusAndSelectAll(int element) {
    page_focus_and_select_all(element);
}

void SetAccessibleName(int element, const std::string& name) {
    page_set_accessible_name(element, name.c_str());
}

} // namespace PageElements
