#ifndef PLATFORM_WIN32_WIN32CONTROL_H
#define PLATFORM_WIN32_WIN32CONTROL_H

// What the form's controls over Windows' own child windows have in common:
// STATIC labels, BUTTON push buttons, EDIT boxes and the marker, each in its
// own pair of files, all owned by the form window.

#include "ChildWindow.h"
#include "Controls.h"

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

#endif
