#ifndef TESTS_QTFORMFIXTURE_H
#define TESTS_QTFORMFIXTURE_H

#include "DialogRecorder.h"
#include "TempDir.h"
#include "Unit1.h"
#include "qt/FormWindow.h"

#include "Conversions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

// The form in its Qt window, shown offscreen, in its own working folder, with
// the dialogs recorded; the widgets are found by the names of the controls.
class QtFormTest : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        form = std::make_unique<TForm1>(platform);
        form->Window().Show();
        window = &WidgetOf(form->Window());
    }
    void TearDown() override { form.reset(); }

    template <typename Widget = QWidget> Widget* Find(const QString& name) const {
        return window->findChild<Widget*>(name);
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QLineEdit* Box(const char* grid, int box) const {
        return Find<QLineEdit>(QString("%1_%2").arg(grid).arg(box));
    }
    // Every step's button clicked as the user clicks it.
    void FullRun() const {
        for (const char* name : {"BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"})
            Button(name)->click();
    }

    struct QtPlatform : TWindowFactory {
        std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
            return CreateQtFormWindow(layout);
        }
    } platform;
    TempDir dir;
    DialogRecorder dialogs;
    std::unique_ptr<TForm1> form;
    QWidget* window = nullptr;
};

#endif
