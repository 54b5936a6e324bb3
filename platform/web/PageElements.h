#ifndef PLATFORM_WEB_PAGEELEMENTS_H
#define PLATFORM_WEB_PAGEELEMENTS_H

// The page's elements as the C++ side reaches them: the page script (page.js)
// makes them and knows each by a number.

#include "FormLayout.h"

#include <string>

namespace PageElements {

// The form's frame: its caption, client size and font.
void CreateForm(const FormSpec& form, const std::string& fontFamilies);
int CreateLabel(const LabelSpec& label, Rgb teal);
int CreateButton(const ButtonSpec& button);
int CreateBox(const std::string& name, const std::string& accessibleName, int left, int top,
              const BoxSpec& box, const char* text, bool enabled);
int CreateShape(const ShapeSpec& shape);
// Place `position` (from 1) of the tab chain.
void SetTabPlace(int element, int position);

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

} // namespace PageElements

#endif
