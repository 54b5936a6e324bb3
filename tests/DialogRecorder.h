/*
 * Stands in as the program's Dialogs from construction to destruction and keeps the texts in the
 * order they came, for a test to check.
 */
#ifndef TESTS_DIALOGRECORDER_H
#define TESTS_DIALOGRECORDER_H

#include "Dialogs.h"

#include <string>
#include <utility>
#include <vector>

// Records what would have been shown instead of showing modal boxes.
class DialogRecorder : public Dialogs {
public:
    // Keeps what SetDialogs returns for the destructor to reinstate, so nested recorders must end
    // in reverse order.
    DialogRecorder() : previous(SetDialogs(this)) {}
    ~DialogRecorder() override { SetDialogs(previous); }

    void MessageBox(const std::string& text, const std::string& caption) override {
        messages.emplace_back(text, caption);
    }
    void ErrorDialog(const std::string& message) override { errors.push_back(message); }

    std::vector<std::pair<std::string, std::string>> messages; // text, caption
    std::vector<std::string> errors;

private:
    Dialogs* previous;
};

#endif
