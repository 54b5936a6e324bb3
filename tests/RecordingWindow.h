/*
 * Builds an in-memory window from a FormLayout. RecordingPlatform creates the window, whose
 * constructor walks the layout, and the visitor callbacks add the matching recorded control for a
 * button, box, label or shape. The controls keep a reference to the window's list of name changes,
 * and edits also one to the window itself for the focus, so the window must stay alive while its
 * controls are used.
 */
#ifndef TESTS_RECORDINGWINDOW_H
#define TESTS_RECORDINGWINDOW_H

// A platform without a toolkit: its controls only remember what the form does
// to them, so that the form's handlers are tested anywhere, fast.

#include "Controls.h"

#include <string>
#include <utility>
#include <vector>

// A name given to a control, as a screen reader would be told it.
struct NameChange {
    std::string control, name;
    bool operator==(const NameChange&) const = default;
};

// Where the controls of a recording window tell what a screen reader would
// be told.
struct NameChanges {
    std::vector<NameChange> changes;
};

template <typename Interface> class RecordedControl : public Interface {
public:
    RecordedControl(NameChanges& told, bool enabled, bool visible, int left, std::string name)
        : Interface(std::move(name)), told(told), enabled(enabled), visible(visible), left(left) {}

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }
    int Left() const override { return left; }
    void SetLeft(int value) override { left = value; }

protected:
    // Appends on each call without comparing with the previous name, so a name told twice appears
    // twice in the list.
    void AccessibleNameChanged() override {
        told.changes.push_back({this->Name(), this->AccessibleName()});
    }

private:
    NameChanges& told;
    bool enabled, visible;
    int left;
};

template <typename Interface> class RecordedText : public RecordedControl<Interface> {
public:
    // The fixed true makes buttons, edits and labels start visible; only shapes take their
    // visibility from the layout.
    RecordedText(NameChanges& told, std::string text, bool enabled, int left, std::string name)
        : RecordedControl<Interface>(told, enabled, true, left, std::move(name)),
          text(std::move(text)) {}

    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }

private:
    std::string text;
};

// RecordedEdit refers to the window and the window creates RecordedEdits, so the bodies that need
// the complete class come after it.
class RecordingWindow;

class RecordedEdit : public RecordedText<TEdit> {
public:
    RecordedEdit(RecordingWindow& window, const GridSpec& grid, const BoxSpec& box, int b);

    Rgb Colour() const override { return colour; }
    void SetColour(Rgb value) override { colour = value; }
    void FocusAndSelectAll() override;

private:
    RecordingWindow& window;
    Rgb colour{255, 255, 255}; // the window colour until a value is accepted
};

class RecordingWindow : public TFormWindow, public NameChanges, private FormVisitor {
public:
    // box must be set before the walk, because the Box callback reads it. The walk runs in the
    // constructor's body, when bases and members are built and virtual calls reach the overrides
    // below.
    explicit RecordingWindow(const FormLayout& layout) : box(layout.box) {
        WalkForm(layout, *this);
    }

    void Show() override { shown = true; }
    void Close() { Closing(); }

    bool shown = false;
    // Nothing here sets it back to null, so a test clears it before checking for a new focus.
    const TEdit* focused = nullptr; // with all its text selected

private:
    void Button(const ButtonSpec& entry, int) override {
        Add(std::make_unique<RecordedText<TButton>>(*this, entry.caption, entry.enabled, entry.left,
                                                    entry.name));
    }
    void Box(const GridSpec& grid, int b, int) override {
        Add(std::make_unique<RecordedEdit>(*this, grid, box, b));
    }
    void Label(const LabelSpec& entry) override {
        Add(std::make_unique<RecordedText<TLabel>>(*this, entry.caption, true, entry.left,
                                                   entry.name));
    }
    void Shape(const ShapeSpec& marker) override {
        Add(std::make_unique<RecordedControl<TShape>>(*this, true, marker.visible, marker.left,
                                                      marker.name));
    }

    BoxSpec box;
};

// Passing the window as its NameChanges base needs the complete class. Boxes count from 1, so box
// 1 starts with defaults[0].
inline RecordedEdit::RecordedEdit(RecordingWindow& window, const GridSpec& grid, const BoxSpec& box,
                                  int b)
    : RecordedText<TEdit>(window, grid.defaults[b - 1], grid.enabled, BoxLeft(grid, box, b),
                          BoxName(grid, b)),
      window(window) {}

inline void RecordedEdit::FocusAndSelectAll() {
    window.focused = this;
}

class RecordingPlatform : public TWindowFactory {
public:
    // The caller owns the window, whose constructor has already walked the layout.
    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return std::make_unique<RecordingWindow>(layout);
    }
};

#endif
