/*
 * Routes a click to its button by element number. Buttons enter the map when built and leave it
 * when destroyed, so an unknown number does nothing.
 */
#include "WebControls.h"

#include "ResultFiles.h"
#include "TextColour.h"

#include <map>

namespace {

std::map<int, WebButton*> buttons; // by element

} // namespace

WebButton::WebButton(int element, std::string name) : WebTextControl(element, std::move(name)) {
    buttons.emplace(element, this);
}

WebButton::~WebButton() {
    buttons.erase(element);
}

void ClickButton(int element) {
    const auto found = buttons.find(element);
    if (found == buttons.end())
        return;
    found->second->Click();
    ResultFiles::Publish();
}

void WebEdit::SetColour(Rgb colour) {
    // Colour answers from this field, not from the page.
    this->colour = colour;
    PageForm::SetColours(element, colour, TextColour(colour, true), TextColour(colour, false));
}
