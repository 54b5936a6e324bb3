#ifndef PLATFORM_CONTROLS_H
#define PLATFORM_CONTROLS_H

// The controls of a form as the program sees them, whatever toolkit draws
// them: a state that can be enabled, shown and moved, a text, a background
// colour, click events and the name a screen reader calls them by. Each
// platform implements them over its own controls.

#include "FormLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class TControl {
public:
    explicit TControl(std::string name) : name(std::move(name)) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name; }

    // What a screen reader calls the control: the name the program gave it,
    // or, while it has none, what the system takes from the control itself
    // (a button's caption, a label's text).
    const std::string& AccessibleName() const { return accessibleName; }
    // Gives the control that name; the platform tells the screen readers when
    // it changes.
    void SetAccessibleName(const std::string& name);

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual int Left() const = 0;
    virtual void SetLeft(int left) = 0;

protected:
    // Carries AccessibleName() to the system's screen readers.
    virtual void AccessibleNameChanged() = 0;

private:
    std::string name, accessibleName;
};

// A control with a text: a label's or a button's caption, an edit's content.
class TTextControl : public TControl {
public:
    using TControl::TControl;
    virtual std::string Text() const = 0; // UTF-8
    virtual void SetText(const std::string& text) = 0;
};

class TButton : public TTextControl {
public:
    using TTextControl::TTextControl;

    // What a click does: nothing while disabled, otherwise OnClick, whose
    // errors end it and are shown in the error dialog. The platform calls
    // this for the user's clicks and key presses.
    void Click();

    std::function<void()> OnClick;
};

class TEdit : public TTextControl {
public:
    using TTextControl::TTextControl;

    // The background; the text takes a colour that stays readable on it.
    virtual Rgb Colour() const = 0;
    virtual void SetColour(Rgb colour) = 0;
    // The keyboard focus, with the whole text selected so typing replaces it.
    virtual void FocusAndSelectAll() = 0;
};

using TLabel = TTextControl;
using TShape = TControl;

// The window of a form with the controls its description lists, found by
// their names.
class TFormWindow {
public:
    virtual ~TFormWindow() = default;

    virtual void Show() = 0;

    // Finds a control of the description; an unknown name or another kind of
    // control is a fault of the program and ends it.
    template <typename Control> Control& Find(std::string_view name) const {
        auto* control = dynamic_cast<Control*>(&FindControl(name));
        if (!control)
            MissingControl(name);
        return *control;
    }

    // Runs when the user closes the window, before it goes.
    std::function<void()> OnClose;

protected:
    void Add(std::unique_ptr<TControl> control);
    void Closing();

private:
    TControl& FindControl(std::string_view name) const;
    [[noreturn]] static void MissingControl(std::string_view name);

    std::map<std::string, std::unique_ptr<TControl>, std::less<>> controls;
};

// Creates the windows of forms: what a form needs of its platform.
class TWindowFactory {
public:
    virtual ~TWindowFactory() = default;
    virtual std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) = 0;
};

#endif
