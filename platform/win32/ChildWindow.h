#ifndef PLATFORM_WIN32_CHILDWINDOW_H
#define PLATFORM_WIN32_CHILDWINDOW_H

#include "AccessibleNames.h"
#include "Brushes.h"
#include "Dpi.h"
#include "Fonts.h"
#include "KeyboardLayouts.h"
#include "Windows.h"

#include <memory>
#include <string>

// What the controls of one form window share: the window's DPI and the fonts
// and brushes made for it, the screen readers' names of its controls, the
// keyboard layout of its boxes.
struct FormResources {
    FontSpec formFont; // of the buttons and boxes
    Dpi dpi;
    std::unique_ptr<FontCache> fonts;
    BrushCache brushes;
    AccessibleNames names;
    KoreanInput input;
};

// A place in form pixels.
struct FormRect {
    int left, top, width, height;
};

// What a child window is made of.
struct ChildKind {
    const wchar_t* windowClass;
    std::wstring text;
    DWORD style, extendedStyle;
    int id;
};

// A child window of a form that one of our controls drives: its place in form
// pixels, and what it answers for when its parent is asked.
class ChildWindow {
public:
    // Creates the window of `parent` at `place` for the form's DPI: where it
    // goes, as moving it there afterwards costs as much again.
    ChildWindow(HWND parent, const ChildKind& kind, FormRect place, FormResources& resources);
    virtual ~ChildWindow() = default;
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    // The control of one of our child windows; null for any other window.
    static ChildWindow* Of(HWND handle);

    HWND Handle() const { return handle; }

    // Moves and sizes the window for the form's DPI, and gives it its font.
    void Place();
    // Gives the window its font at the form's DPI, and what follows from the
    // font. A child is created at its place and then given its font.
    virtual void ApplyFont() {}
    // WM_CTLCOLOR*: sets the text colours on `dc` and returns the background
    // brush; null leaves the colours to Windows.
    virtual HBRUSH Colours(HDC) { return nullptr; }
    // WM_COMMAND: a notification code of the control.
    virtual void Command(WORD) {}
    // Once the form is first on screen: what no one sees, left out of start-up.
    virtual void FormShown() {}

protected:
    void SetFont(HFONT font) const;
    // From now on a request for the window's accessible object (WM_GETOBJECT)
    // first has the form's names given.
    void AnswerAccessibilityRequests() const;

    HWND handle;
    FormRect place;
    FormResources& resources;
};

// The identifier of a child window that takes no part in dialog navigation:
// labels and the marker.
constexpr int NoControlId = -1;

std::wstring WideWindowText(HWND window);
std::string WindowText(HWND window); // UTF-8
void SetWindowTextUtf8(HWND window, const std::string& text);

#endif
