#ifndef TESTS_FORMFIXTURE_H
#define TESTS_FORMFIXTURE_H

#include "DialogRecorder.h"
#include "RecordingWindow.h"
#include "TempDir.h"
#include "Unit1.h"

#include "Conversions.h"

#include <gtest/gtest.h>

#include <memory>

// The form on a recording platform, in its own working folder, with the
// dialogs recorded.
class FormTest : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        form = std::make_unique<TForm1>(platform);
        form->Window().Show();
    }
    void TearDown() override { form.reset(); }

    RecordingWindow& Window() const { return static_cast<RecordingWindow&>(form->Window()); }
    TEdit* Box(const char* grid, int box) const {
        return &form->Window().Find<TEdit>(std::string(grid) + "_" + std::to_string(box));
    }
    void Type(const char* grid, int box, const std::string& text) const {
        Box(grid, box)->SetText(text);
    }
    void TypeGrid(const char* grid, const std::array<const char*, 9>& texts) const {
        for (int b = 1; b <= 9; ++b)
            Type(grid, b, texts[b - 1]);
    }
    void FullRun() const {
        for (TButton* b :
             {form->BtnNew, form->BtnInit, form->BtnPCA, form->BtnInput, form->BtnDistance})
            b->Click();
    }

    TempDir dir;
    DialogRecorder dialogs;
    RecordingPlatform platform;
    std::unique_ptr<TForm1> form;
};

#endif
