#ifndef TESTS_FORMFIXTURE_H
#define TESTS_FORMFIXTURE_H

#include "DialogRecorder.h"
#include "TempDir.h"
#include "Unit1.h"

#include "Conversions.h"

#include <gtest/gtest.h>

#include <memory>

// The dialogs of a test that lets the application's own modal boxes show.
struct ShownDialogs {};

// The form in a window of `Platform` (a TWindowFactory), shown, in its own
// working folder, with the dialogs recorded unless `TestDialogs` says
// otherwise. Each platform's tests derive the helpers that find and drive its
// controls.
template <typename Platform, typename TestDialogs = DialogRecorder>
class FormFixture : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        form = std::make_unique<TForm1>(platform);
        form->Window().Show();
    }
    void TearDown() override { form.reset(); }

    Platform platform;
    TempDir dir;
    TestDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

#endif
