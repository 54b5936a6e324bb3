#include "Bridge.h"

#include "ResultFiles.h"
#include "WebControls.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>

// Each call into the scripts converts its arguments and calls one function:
// the scripts see plain numbers, strings and byte arrays. A string the
// scripts return is made on the program's heap (allocateUTF8) and freed here
// once read.

namespace {

// clang-format off
EM_JS(int, page_form_find, (const char* name), { return PageForm.find(UTF8ToString(name)); });
EM_JS(int, page_form_enabled, (int element), { return PageForm.enabled(element); });
EM_JS(void, page_form_set_enabled, (int element, int enabled), { PageForm.setEnabled(element, enabled); });
EM_JS(int, page_form_visible, (int element), { return PageForm.visible(element); });
EM_JS(void, page_form_set_visible, (int element, int visible), { PageForm.setVisible(element, visible); });
EM_JS(int, page_form_left, (int element), { return PageForm.left(element); });
EM_JS(void, page_form_set_left, (int element, int left), { PageForm.setLeft(element, left); });
EM_JS(char*, page_form_text, (int element), { return allocateUTF8(PageForm.text(element)); });
EM_JS(void, page_form_set_text, (int element, const char* text), { PageForm.setText(element, UTF8ToString(text)); });
EM_JS(void, page_form_set_colours, (int element, int background, int text, int disabled), { PageForm.setColours(element, background, text, disabled); });
EM_JS(void, page_form_focus_and_select_all, (int element), { PageForm.focusAndSelectAll(element); });
EM_JS(void, page_form_set_accessible_name, (int element, const char* name), { PageForm.setAccessibleName(element, UTF8ToString(name)); });
EM_JS(void, page_form_run, (), { PageForm.run(); });
EM_JS(char*, page_numbers_separator, (int decimal), { return allocateUTF8(PageNumbers.separator(decimal)); });
EM_ASYNC_JS(void, page_dialog_show, (const char* caption, const char* text, int error), { await PageDialog.show(UTF8ToString(caption), UTF8ToString(text), error); });
EM_JS(void, page_results_add, (const char* name, int lines, int bytes), { PageResults.add(UTF8ToString(name), lines, bytes); });
EM_JS(void, page_results_show, (), { PageResults.show(); });
EM_JS(int, page_results_folder_chosen, (), { return PageResults.folderChosen(); });
EM_JS(char*, page_results_folder_name, (), { return allocateUTF8(PageResults.folderName()); });
EM_ASYNC_JS(char*, page_results_write_into_folder, (const char* name, const char* bytes, int size), { return allocateUTF8(await PageResults.writeIntoFolder(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size))); });
// clang-format on

// The text of a string the scripts made, which is then freed.
std::string Taken(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text;
}

// A colour as the scripts take it: 0xRRGGBB.
int Packed(Rgb colour) {
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

// The bytes the scripts last asked for, until they ask again.
std::string_view asked;

} // namespace

namespace PageForm {

int Find(const std::string& name) {
    return page_form_find(name.c_str());
}

bool Enabled(int element) {
    return page_form_enabled(element);
}

void SetEnabled(int element, bool enabled) {
    page_form_set_enabled(element, enabled);
}

bool Visible(int element) {
    return page_form_visible(element);
}

void SetVisible(int element, bool visible) {
    page_form_set_visible(element, visible);
}

int Left(int element) {
    return page_form_left(element);
}

void SetLeft(int element, int left) {
    page_form_set_left(element, left);
}

std::string Text(int element) {
    return Taken(page_form_text(element));
}

void SetText(int element, const std::string& text) {
    page_form_set_text(element, text.c_str());
}

void SetColours(int element, Rgb background, Rgb text, Rgb disabledText) {
    page_form_set_colours(element, Packed(background), Packed(text), Packed(disabledText));
}

void FocusAndSelectAll(int element) {
    page_form_focus_and_select_all(element);
}

void SetAccessibleName(int element, const std::string& name) {
    page_form_set_accessible_name(element, name.c_str());
}

void Run() {
    page_form_run();
    emscripten_exit_with_live_runtime();
}

} // namespace PageForm

namespace PageNumbers {

std::string DecimalSeparator() {
    return Taken(page_numbers_separator(true));
}

std::string GroupSeparator() {
    return Taken(page_numbers_separator(false));
}

} // namespace PageNumbers

namespace PageDialog {

void Show(const std::string& caption, const std::string& text, bool error) {
    page_dialog_show(caption.c_str(), text.c_str(), error);
}

} // namespace PageDialog

namespace PageResults {

void Add(const std::string& fileName, int lines, int bytes) {
    page_results_add(fileName.c_str(), lines, bytes);
}

void Show() {
    page_results_show();
}

bool FolderChosen() {
    return page_results_folder_chosen();
}

std::string FolderName() {
    return Taken(page_results_folder_name());
}

std::string WriteIntoFolder(const std::string& fileName, const std::string& bytes) {
    return Taken(page_results_write_into_folder(fileName.c_str(), bytes.data(),
                                                static_cast<int>(bytes.size())));
}

} // namespace PageResults

// What the scripts call: a button's click (the handler may wait for the
// dialog or the folder, so the scripts call it asynchronously), the writing
// of the listed files into a folder just chosen, and the bytes of a listed
// file or of the zip of them all, as they are downloaded or drawn.
extern "C" {

EMSCRIPTEN_KEEPALIVE void page_button_clicked(int element) {
    ClickButton(element);
}

EMSCRIPTEN_KEEPALIVE void page_save_listed_files() {
    ResultFiles::SaveListedIntoFolder();
}

// Readies the bytes of listed file `index`, or of the zip of them all for the
// index after the last, and returns their size; page_result_data gives their
// place on the heap.
EMSCRIPTEN_KEEPALIVE int page_result_bytes(int index) {
    asked = ResultFiles::Bytes(index);
    return static_cast<int>(asked.size());
}

EMSCRIPTEN_KEEPALIVE const char* page_result_data() {
    return asked.data();
}

} // extern "C"
