#ifndef PLATFORM_DIALOGS_H
#define PLATFORM_DIALOGS_H

// What the application shows the user: a modal message box and the standard
// error dialog, and the default handling of an error raised in a handler.

#include <exception>
#include <string>

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    virtual void ErrorDialog(const std::string& message) = 0;
};

// The caption of the standard error dialog, the same on every platform.
extern const char* const ErrorDialogCaption;

// Installs `dialogs` (not owned) and returns those it replaces: the platform
// installs its modal boxes when the application starts, tests a recorder.
Dialogs* SetDialogs(Dialogs* dialogs);

// A modal box with `text`, `caption` and a single OK button.
void MessageBox(const std::string& text, const std::string& caption);

// The standard error dialog with the exception's message.
void ShowException(const std::exception& e);

// Inside a catch block: shows the exception being handled; one of a type we do
// not know is shown as an error with an empty message, and EAbort not at all.
void ShowCurrentException();

// The silent exception: it ends the handler in progress like any error, but
// shows nothing, for a handler that has already told the user.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] void Abort();

#endif
