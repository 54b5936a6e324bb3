#ifndef PLATFORM_WEB_WEBCONTROLS_H
#define PLATFORM_WEB_WEBCONTROLS_H

// The form's controls over the page's elements, which the page's scripts
// keep and know by their numbers.

#include "Bridge.h"
#include "Controls.h"

#include <utility>

template <typename Interface> class WebControl : public Interface {
public:
    // The element's number and the control's name.
    WebControl(int element, std::string name) : Interface(std::move(name)), element(element) {}

    bool Enabled() const override { return PageForm::Enabled(element); }
    void SetEnabled(bool enabled) override { PageForm::SetEnabled(element, enabled); }
    bool Visible() const override { return PageForm::Visible(element); }
    void SetVisible(bool visible) override { PageForm::SetVisible(element, visible); }
    int Left() const override { return PageForm::Left(element); }
    void SetLeft(int left) override { PageForm::SetLeft(element, left); }

protected:
    void AccessibleNameChanged() override {
        PageForm::SetAccessibleName(element, this->AccessibleName());
    }

    int element;
};

template <typename Interface> class WebTextControl : public WebControl<Interface> {
public:
    using WebControl<Interface>::WebControl;
    std::string Text() const override { return PageForm::Text(this->element); }
    void SetText(const std::string& text) override { PageForm::SetText(this->element, text); }
};

using WebLabel = WebTextControl<TLabel>;
using WebShape = WebControl<TShape>;

// A button the page's clicks, taps and key presses reach: Space and Enter
// press a focused button as the browser's own buttons do.
class WebButton : public WebTextControl<TButton> {
public:
    WebButton(int element, std::string name);
    ~WebButton() override;
};

class WebEdit : public WebTextControl<TEdit> {
public:
    using WebTextControl::WebTextControl;
    Rgb Colour() const override { return colour; }
    void SetColour(Rgb colour) override;
    void FocusAndSelectAll() override { PageForm::FocusAndSelectAll(element); }

private:
    Rgb colour = {255, 255, 255}; // a box's own white until painted
};

// A click of the button `element` (its number), its taps and key presses
// included: the button's handler runs, then the files it saved are listed.
// While a handler waits for the dialog the page lets no other click through.
void ClickButton(int element);

#endif
