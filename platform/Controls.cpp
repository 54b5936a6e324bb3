/*
 * Holds what controls and form windows share on every platform: click handling that stops
 * exceptions at the handler, and a map that owns the controls and finds them by name.
 */
#include "Controls.h"

#include "Dialogs.h"

#include <cstdio>
#include <cstdlib>

void TControl::SetAccessibleName(const std::string& name) {
    if (name == accessibleName)
        return;
    // Stored before the notification, because the platform reads the name back through
    // AccessibleName().
    accessibleName = name;
    AccessibleNameChanged();
}

void TButton::Click() {
    if (!Enabled() || !OnClick)
        return;
    try {
        OnClick();
    } catch (...) {
        ShowCurrentException();
    }
}

void TFormWindow::Add(std::unique_ptr<TControl> control) {
    // Copied first, since the move in the next call may empty `control` before its name is read.
    const std::string name = control->Name();
    controls.emplace(name, std::move(control));
}

void TFormWindow::Closing() {
    if (OnClose)
        OnClose();
}

TControl& TFormWindow::FindControl(std::string_view name) const {
    const auto found = controls.find(name);
    if (found == controls.end())
        MissingControl(name);
    return *found->second;
}

void TFormWindow::MissingControl(std::string_view name) {
    std::fprintf(stderr, "The form has no control \"%.*s\" of that kind\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}
