/*
 * Routes the free dialog functions to the one installed Dialogs object, held as a bare pointer, so
 * it must stay alive until it is replaced.
 */
#include "Dialogs.h"

#include <cstdio>
#include <cstdlib>

const char* const ErrorDialogCaption = "Error";

namespace {

Dialogs* current = nullptr;

Dialogs& Current() {
    if (!current) {
        std::fputs("No dialogs are installed: create the application first\n", stderr);
        std::abort();
    }
    return *current;
}

} // namespace

Dialogs* SetDialogs(Dialogs* dialogs) {
    Dialogs* previous = current;
    current = dialogs;
    return previous;
}

void MessageBox(const std::string& text, const std::string& caption) {
    Current().MessageBox(text, caption);
}

void ShowException(const std::exception& e) {
    Current().ErrorDialog(e.what());
}

void ShowCurrentException() {
    try {
        // Rethrows the exception in flight to sort it by type; with none, this ends the program
        // through std::terminate. EAbort comes before its base std::exception, whose handler would
        // otherwise show it.
        throw;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        Current().ErrorDialog("");
    }
}

void Abort() {
    throw EAbort();
}
