#ifndef PLATFORM_WIN32_WIN32CONTROL_H
#define PLATFORM_WIN32_WIN32CONTROL_H

// What the form's controls over Windows' own child windows have in common:
// STATIC labels, BUTTON push buttons, EDIT boxes and the marker, each in its
// own pair of files, all owned by the form window.

#include "ChildWindow.h"
#include "Controls.h"
#include "Utf16.h"

#include <utility>

template <typename Interface> class Win32Control : public Interface, public ChildWindow {
public:
    Win32Control(HWND parent, const ChildKind& kind, FormRect place, FormResources& resources,
                 std::string name)
        : Interface(std::move(name)), ChildWindow(parent, kind, place, resources) {}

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
    // The names are kept for screen readers once the form is on screen, and
    // given when one first asks (AccessibleNames); each window of the form
    // tells when it is asked.
    void FormShown() override {
        formShown = true;
        AnswerAccessibilityRequests();
        GiveAccessibleName();
    }

protected:
    void AccessibleNameChanged() override {
        if (!formShown)
            return;
        GiveAccessibleName();
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle, OBJID_CLIENT, CHILDID_SELF);
    }

private:
    void GiveAccessibleName() {
        if (!this->AccessibleName().empty())
            resources.names.Give(handle, ToUtf16(this->AccessibleName()));
    }

    bool formShown = false;
};

#endif
