#include "PageElements.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// clang-format off
EM_JS(void, page_create_form, (const char* caption, int width, int height, const char* fonts,
                               int fontHeight), {
    Page.createForm(UTF8ToString(caption), width, height, UTF8ToString(fonts), fontHeight);
});
// A label's colour is -1 for the form's text colour.
EM_JS(int, page_create_label, (const char* name, int left, int top, const char* text,
                               int fontHeight, int bold, int colour), {
    return Page.createLabel(UTF8ToString(name), left, top, UTF8ToString(text), fontHeight, bold,
                            colour);
});
EM_JS(int, page_create_button, (const char* name, int left, int top, int width, int height,
                                const char* caption, int enabled), {
    return Page.createButton(UTF8ToString(name), left, top, width, height, UTF8ToString(caption),
                             enabled);
});
EM_JS(int, page_create_box, (const char* name, const char* accessible, int left, int top,
                             int width, int height, const char* text, int enabled), {
    return Page.createBox(UTF8ToString(name), UTF8ToString(accessible), left, top, width, height,
                          UTF8ToString(text), enabled);
});
EM_JS(int, page_create_shape, (const char* name, int left, int top, int width, int height,
                               int fill, int visible), {
    return Page.createShape(UTF8ToString(name), left, top, width, height, fill, visible);
});
EM_JS(void, page_set_tab_place, (int element, int position), {
    Page.elements[element].tabIndex = position;
});
EM_JS(int, page_enabled, (int element), { return !Page.elements[element].disabled; });
EM_JS(void, page_set_enabled, (int element, int enabled), {
    Page.elements[element].disabled = !enabled;
});
EM_JS(int, page_visible, (int element), { return !Page.elements[element].hidden; });
EM_JS(void, page_set_visible, (int element, int visible), {
    Page.elements[element].hidden = !visible;
});
EM_JS(int, page_left, (int element), { return parseInt(Page.elements[element].style.left, 10); });
EM_JS(void, page_set_left, (int element, int left), {
    Page.elements[element].style.left = left + "px";
});
EM_JS(char*, page_text, (int element), { return Page.newString(Page.text(element)); });
EM_JS(void, page_set_text, (int element, const char* text), {
    Page.setText(element, UTF8ToString(text));
});
EM_JS(void, page_set_colours, (int element, int background, int text, int disabled), {
    Page.setColours(element, background, text, disabled);
});
EM_JS(void, page_focus_and_select_all, (int element), {
    const box = Page.elements[element];
    box.focus();
    box.select();
});
// clang-format on

// A colour as the page script takes it: 0xRRGGBB.
int Packed(Rgb colour) {
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

} // namespace

namespace PageElements {

void CreateForm(const FormSpec& form, const std::string& fontFamilies) {
    page_create_form(form.caption, form.clientWidth, form.clientHeight, fontFamilies.c_str(),
                     form.font.pixelHeight);
}

int CreateLabel(const LabelSpec& label, Rgb teal) {
    return page_create_label(label.name, label.left, label.top, label.caption,
                             label.font.pixelHeight, label.font.bold,
                             label.teal ? Packed(teal) : -1);
}

int CreateButton(const ButtonSpec& button) {
    return page_create_button(button.name, button.left, button.top, button.width, button.height,
                              button.caption, button.enabled);
}

int CreateBox(const std::string& name, const std::string& accessibleName, int left, int top,
              const BoxSpec& box, const char* text, bool enabled) {
    return page_create_box(name.c_str(), accessibleName.c_str(), left, top, box.width, box.height,
                           text, enabled);
}

int CreateShape(const ShapeSpec& shape) {
    return page_create_shape(shape.name, shape.left, shape.top, shape.width, shape.height,
                             Packed(shape.fill), shape.visible);
}

void SetTabPlace(int element, int position) {
    page_set_tab_place(element, position);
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
    const std::unique_ptr<char, decltype(&std::free)> text(page_text(element), &std::free);
    return text.get();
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

} // namespace PageElements
