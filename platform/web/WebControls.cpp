#include "WebControls.h"

#include "ResultFiles.h"
#include "TextColour.h"

#include <emscripten.h>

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

// The page script calls this for a button's click; while the handler waits
// for a dialog the page lets no other click through. The files the handler
// saved are then listed.
extern "C" EMSCRIPTEN_KEEPALIVE void page_button_clicked(int element) {
    const auto found = buttons.find(element);
    if (found == buttons.end())
        return;
    found->second->Click();
    ResultFiles::Publish();
}

void WebEdit::SetColour(Rgb colour) {
    this->colour = colour;
    PageElements::SetColours(element, colour, TextColour(colour, true), TextColour(colour, false));
}
