#ifndef TESTS_RECORDINGWINDOW_H
#define TESTS_RECORDINGWINDOW_H

// A platform without a toolkit: its controls only remember what the form does
// to them, so that the form's handlers are tested anywhere, fast.

#include "Controls.h"

template <typename Interface> class RecordedControl : public Interface {
public:
    template <typename... Names>
    RecordedControl(bool enabled, bool visible, int left, Names&&... names)
        : Interface(std::forward<Names>(names)...), enabled(enabled), visible(visible), left(left) {
    }

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }
    int Left() const override { return left; }
    void SetLeft(int value) override { left = value; }

private:
    bool enabled, visible;
    int left;
};

template <typename Interface> class RecordedText : public RecordedControl<Interface> {
public:
    template <typename... Names>
    RecordedText(std::string text, bool enabled, int left, Names&&... names)
        : RecordedControl<Interface>(enabled, true, left, std::forward<Names>(names)...),
          text(std::move(text)) {}

    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }

private:
    std::string text;
};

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

class RecordingWindow : public TFormWindow, private FormVisitor {
public:
    explicit RecordingWindow(const FormLayout& layout) : box(layout.box) {
        WalkForm(layout, *this);
    }

    void Show() override { shown = true; }
    void Close() { Closing(); }

    bool shown = false;
    const TEdit* focused = nullptr; // with all its text selected

private:
    void Button(const ButtonSpec& entry, int) override {
        Add(std::make_unique<RecordedText<TButton>>(entry.caption, entry.enabled, entry.left,
                                                    entry.name));
    }
    void Box(const GridSpec& grid, int b, int) override {
        Add(std::make_unique<RecordedEdit>(*this, grid, box, b));
    }
    void Label(const LabelSpec& entry) override {
        Add(std::make_unique<RecordedText<TLabel>>(entry.caption, true, entry.left, entry.name));
    }
    void Shape(const ShapeSpec& marker) override {
        Add(std::make_unique<RecordedControl<TShape>>(true, marker.visible, marker.left,
                                                      marker.name));
    }

    BoxSpec box;
};

inline RecordedEdit::RecordedEdit(RecordingWindow& window, const GridSpec& grid, const BoxSpec& box,
                                  int b)
    : RecordedText<TEdit>(grid.defaults[b - 1], grid.enabled, BoxLeft(grid, box, b),
                          BoxName(grid, b), BoxAccessibleName(grid, b)),
      window(window) {}

inline void RecordedEdit::FocusAndSelectAll() {
    window.focused = this;
}

class RecordingPlatform : public TWindowFactory {
public:
    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return std::make_unique<RecordingWindow>(layout);
    }
};

#endif
