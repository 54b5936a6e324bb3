#ifndef PLATFORM_APPLICATION_H
#define PLATFORM_APPLICATION_H

#include <QApplication>

#include <exception>
#include <string>

// What the application shows the user: a modal message box and the standard
// error dialog. Tests install a recorder instead of the real boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    virtual void ErrorDialog(const std::string& message) = 0;
};

// Installs `dialogs` (not owned); nullptr restores the real modal boxes.
void SetDialogs(Dialogs* dialogs);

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

// Wraps an event handler so that no exception ever unwinds through Qt: whatever
// it throws ends the handler and is shown in the error dialog.
template <typename Handler> auto Guarded(Handler handler) {
    return [handler]() mutable {
        try {
            handler();
        } catch (...) {
            ShowCurrentException();
        }
    };
}

// The application object. Its notify is the last net for an exception thrown
// inside an event handler that was not connected through Guarded.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

#endif
