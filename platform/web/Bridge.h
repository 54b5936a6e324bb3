#ifndef PLATFORM_WEB_BRIDGE_H
#define PLATFORM_WEB_BRIDGE_H

// The one seam between the program in WebAssembly and the page's scripts.
// Each function here is one call of a function of the scripts' object of the
// same name (form.js, numbers.js, dialog.js, results.js); what the scripts
// call back is defined beside them in Bridge.cpp and declared where it is
// implemented.

#include "FormLayout.h"

#include <string>

namespace PageForm {

// The element of the form's control `name`, which the page's markup holds;
// the scripts know it by this number.
int Find(const std::string& name);

bool Enabled(int element);
void SetEnabled(int element, bool enabled);
bool Visible(int element);
void SetVisible(int element, bool visible);
int Left(int element);
void SetLeft(int element, int left);
std::string Text(int element);
void SetText(int element, const std::string& text);
// The background and the text colours enabled and disabled.
void SetColours(int element, Rgb background, Rgb text, Rgb disabledText);
void FocusAndSelectAll(int element);
// What a screen reader calls the element.
void SetAccessibleName(int element, const std::string& name);

// Hands the page's clicks to the program, those made while it started first.
// The browser runs the page's events from then on: this never returns, and
// the program stays for the handlers the events call.
[[noreturn]] void Run();

} // namespace PageForm

namespace PageNumbers {

// The separators of the browser's language, written with Latin digits.
std::string DecimalSeparator();
std::string GroupSeparator();

} // namespace PageNumbers

namespace PageDialog {

// The modal dialog; returns once the user has closed it. The error dialog
// shows the error sign, as the desktop's does.
void Show(const std::string& caption, const std::string& text, bool error);

} // namespace PageDialog

namespace PageResults {

// The list below the form: entries added one by one, then shown in place of
// the list before.
void Add(const std::string& fileName, int lines, int bytes);
void Show();

// The folder the user has chosen for the result files, if any.
bool FolderChosen();
std::string FolderName();
// Writes `bytes` as the whole of `fileName` in the chosen folder and returns
// the browser's reason it could not, "" when it could.
std::string WriteIntoFolder(const std::string& fileName, const std::string& bytes);

} // namespace PageResults

#endif
