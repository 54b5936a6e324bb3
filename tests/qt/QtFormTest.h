#ifndef TESTS_QT_QTFORMTEST_H
#define TESTS_QT_QTFORMTEST_H

#include "FormFixture.h"

#include "qt/FormWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The form in its Qt window, shown offscreen; the widgets are found by the
// names of the controls.
struct QtPlatform : TWindowFactory {
    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return CreateQtFormWindow(layout);
    }
};

class QtFormTest : public FormFixture<QtPlatform> {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        window = &WidgetOf(form->Window());
    }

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

    QWidget* window = nullptr;
};

#endif
