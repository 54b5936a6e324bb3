#ifndef PLATFORM_WEB_PAGEELEMENTS_H
#define PLATFORM_WEB_PAGEELEMENTS_H

// The page's elements as the C++ side reaches them: the page script (page.js)
// knows each by a number.

#include "FormLayout.h"

#include <cstdlib>
#include <memory>
#include <string>

// A string the page script made for the C++ side (Page.newString), freed once
// read; none where the script gave none.
using PageString = std::unique_ptr<char, decltype(&std::free)>;
inline PageString TakePageString(char* text) {
    return PageString(text, &std::free);
}

namespace PageElements {

// The element of the form's control `name`, which the page's markup holds.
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
// What a screen reader calls the element (aria-label).
void SetAccessibleName(int element, const std::string& name);

} // namespace PageElements

#endif
