#ifndef TESTS_FORMFIXTURE_H
#define TESTS_FORMFIXTURE_H

#include "DialogRecorder.h"
#include "Patterns.h"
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
        return &form->Window().Find<TEdit>(BoxName(grid, box));
    }
    void Type(const char* grid, int box, const std::string& text) const {
        Box(grid, box)->SetText(text);
    }
    void TypeGrid(const char* grid, const ScreenGrid& levels) const {
        for (int b = 1; b <= 9; ++b)
            Type(grid, b, FloatToStr(levels[b - 1]));
    }
    void TypePatterns(const PatternSet& set) const {
        const std::array<const char*, 4> grids = {"EditX1", "EditX2", "EditX3", "EditX4"};
        for (int g = 0; g < 4; ++g)
            TypeGrid(grids[g], set[g]);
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
