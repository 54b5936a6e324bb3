/*
 * Lets a test type into the form's boxes, click through its workflow and read the distances back.
 * The helpers work on the form held by the base fixture, which must exist before they are called.
 */
#ifndef TESTS_RECORDEDFORMTEST_H
#define TESTS_RECORDEDFORMTEST_H

#include "FormFixture.h"
#include "Patterns.h"
#include "RecordingWindow.h"

#include <array>
#include <string>

// The form on the recording platform, its controls found by their names.
class FormTest : public FormFixture<RecordingPlatform> {
protected:
    // The cast is unchecked; it holds because RecordingPlatform creates no window but a
    // RecordingWindow.
    RecordingWindow& Window() const { return static_cast<RecordingWindow&>(form->Window()); }
    TEdit* Box(const char* grid, int box) const {
        return &form->Window().Find<TEdit>(BoxName(grid, box));
    }
    void Type(const char* grid, int box, const std::string& text) const {
        Box(grid, box)->SetText(text);
    }
    // Boxes count from 1 and levels from 0: box 9 gets levels[8].
    void TypeGrid(const char* grid, const ScreenGrid& levels) const {
        for (int b = 1; b <= 9; ++b)
            Type(grid, b, FloatToStr(levels[b - 1]));
    }
    void TypePatterns(const PatternSet& set) const {
        const std::array<const char*, 4> grids = {"EditX1", "EditX2", "EditX3", "EditX4"};
        for (int g = 0; g < 4; ++g)
            TypeGrid(grids[g], set[g]);
    }
    // The texts of the distance labels, x1 to x4.
    std::array<std::string, 4> Distances() const {
        return {form->LblX1->Text(), form->LblX2->Text(), form->LblX3->Text(), form->LblX4->Text()};
    }
    // BtnDistance comes last, since it needs the trained model and the projected input.
    void FullRun() const {
        for (TButton* b :
             {form->BtnNew, form->BtnInit, form->BtnPCA, form->BtnInput, form->BtnDistance})
            b->Click();
    }
};

#endif
