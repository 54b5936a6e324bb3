#ifndef PLATFORM_WIN32_WIN32CONTROLS_H
#define PLATFORM_WIN32_WIN32CONTROLS_H

// The form's controls over Windows' own child windows, which the form window
// owns: STATIC labels, BUTTON push buttons, EDIT boxes and the marker.

#include "ChildWindow.h"
#include "Controls.h"

#include <optional>
#include <utility>

template <typename Interface> class Win32Control : public Interface, public ChildWindow {
public:
    // The edits' interface takes their accessible name after the name.
    template <typename... Names>
    Win32Control(HWND parent, const ChildKind& kind, FormRect place, FormResources& resources,
                 Names&&... names)
        : Interface(std::forward<Names>(names)...), ChildWindow(parent, kind, place, resources) {}

    bool Enabled() const override { return IsWindowEnabled(handle); }
    void SetEnabled(bool enabled) override { EnableWindow(handle, enabled); }
    // Its own state, as the form set it, whether or not the form is shown.
    bool Visible() const override { return GetWindowLongPtrW(handle, GWL_STYLE) & WS_VISIBLE; }
    void SetVisible(bool visible) override { ShowWindow(handle, visible ? SW_SHOWNA : SW_HIDE); }
    int Left() const override { return place.left; }
    void SetLeft(int left) override {
        place.left = left;
        Place();
    }
};

// A label as wide and high as its text.
class Win32Label : public Win32Control<TLabel> {
public:
    Win32Label(HWND parent, const LabelSpec& entry, std::optional<Rgb> ink,
               FormResources& resources);

    std::string Text() const override { return WindowText(handle); }
    void SetText(const std::string& text) override;
    void ApplyFont() override;
    HBRUSH Colours(HDC dc) override;

private:
    FontSpec font;
    std::optional<Rgb> ink; // the text's colour where it is not the system's
};

class Win32Button : public Win32Control<TButton> {
public:
    Win32Button(HWND parent, const ButtonSpec& entry, int id, FormResources& resources);

    std::string Text() const override { return WindowText(handle); }
    void SetText(const std::string& text) override { SetWindowTextUtf8(handle, text); }
    void ApplyFont() override;
    void Command(WORD code) override;
};

class Win32Edit : public Win32Control<TEdit> {
public:
    Win32Edit(HWND parent, const GridSpec& grid, const BoxSpec& entry, int box, int id,
              FormResources& resources);

    std::string Text() const override { return WindowText(handle); }
    void SetText(const std::string& text) override;
    Rgb Colour() const override;
    void SetColour(Rgb colour) override;
    void FocusAndSelectAll() override;
    void ApplyFont() override;
    HBRUSH Colours(HDC dc) override;
    void Command(WORD code) override;
    void FormShown() override;

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self);
    void PaintDisabled();

    std::optional<Rgb> colour; // the window colour until a value is accepted
    bool koreanInput;          // typed with the Korean layout where there is one
};

// The marker: a filled rectangle with a black outline.
class Win32Shape : public Win32Control<TShape> {
public:
    Win32Shape(HWND parent, const ShapeSpec& entry, FormResources& resources);

private:
    static const wchar_t* ShapeClass();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    Rgb fill;
};

#endif
