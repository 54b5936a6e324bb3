#ifndef TESTS_FORMFIXTURE_H
#define TESTS_FORMFIXTURE_H

#include "DialogRecorder.h"
#include "Patterns.h"
#include "TempDir.h"
#include "Unit1.h"

#include "Conversions.h"
#include "Shape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

// A real window in its own working folder, with the dialogs recorded.
class FormTest : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        form = std::make_unique<TForm1>();
        form->show();
    }
    void TearDown() override { form.reset(); }

    QLineEdit* Box(const char* grid, int box) const {
        return form->findChild<QLineEdit*>(QString("%1_%2").arg(grid).arg(box));
    }
    void Type(const char* grid, int box, const QString& text) const {
        Box(grid, box)->setText(text);
    }
    void TypeGrid(const char* grid, const ScreenGrid& levels) const {
        for (int b = 1; b <= 9; ++b)
            Type(grid, b, QString::number(levels[b - 1]));
    }
    void TypePatterns(const PatternSet& set) const {
        const std::array<const char*, 4> grids = {"EditX1", "EditX2", "EditX3", "EditX4"};
        for (int g = 0; g < 4; ++g)
            TypeGrid(grids[g], set[g]);
    }
    void FullRun() const {
        for (QPushButton* b :
             {form->BtnNew, form->BtnInit, form->BtnPCA, form->BtnInput, form->BtnDistance})
            b->click();
    }

    TempDir dir;
    DialogRecorder dialogs;
    std::unique_ptr<TForm1> form;
};

#endif
