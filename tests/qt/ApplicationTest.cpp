// The Qt application object: its real modal boxes and its last net for errors.
#include "DialogRecorder.h"
#include "QtFormTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Answers the real modal boxes: a timer finds each while exec() runs and
// presses OK, noting what the first shows. Every later box while it lives is
// answered too, so that a fault which shows more boxes than a test expects
// fails the test rather than leave a box waiting for ever.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!answered)
                Note(*box);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        timer.start(10);
    }

    QString text, title;
    int buttons = 0, width = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;

private:
    void Note(const QMessageBox& box) {
        answered = true;
        text = box.text();
        title = box.windowTitle();
        buttons = static_cast<int>(box.buttons().size());
        width = box.width();
        icon = box.icon();
        owner = box.parentWidget();
    }

    bool answered = false;
    QTimer timer;
};

TEST(Application, RealMessageBoxHasTextCaptionAndOneOkButton) {
    BoxAnswerer answerer;
    MessageBox("Invalid Inpout", "Error");
    EXPECT_EQ(answerer.text, "Invalid Inpout");
    EXPECT_EQ(answerer.title, "Error");
    EXPECT_EQ(answerer.buttons, 1);
    EXPECT_EQ(answerer.icon, QMessageBox::NoIcon);
    // Room for the caption beside a window manager's title-bar buttons.
    EXPECT_GE(answerer.width, 240);
}

TEST(Application, RealErrorDialogShowsTheMessage) {
    BoxAnswerer answerer;
    ShowException(std::runtime_error("\"x\" is not a valid number"));
    EXPECT_EQ(answerer.text, "\"x\" is not a valid number");
    EXPECT_EQ(answerer.title, "Error");
    EXPECT_EQ(answerer.buttons, 1);
    // The icon is what tells it from the program's own "Invalid Inpout" box.
    EXPECT_EQ(answerer.icon, QMessageBox::Critical);
}

// The boxes a click on the form brings up belong to the form, which they stay
// above and centred on, whether or not the window has been activated.
class QtFormWithItsBoxes : public FormFixture<QtPlatform, ShownDialogs> {};

TEST_F(QtFormWithItsBoxes, BoxesOfTheFormAreOwnedByIt) {
    QWidget* window = &WidgetOf(form->Window());
    form->BtnNew->Click();
    for (const char* text : {"256", "abc"}) {
        SCOPED_TRACE(text);
        form->EditX1[0]->SetText(text);
        BoxAnswerer answerer;
        window->findChild<QPushButton*>("BtnInit")->click();
        EXPECT_EQ(answerer.owner, window);
    }
}

// An exception from an event handler that no button's click catches still ends
// at the error dialog.
class ThrowingWidget : public QWidget {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("from an event handler");
        return QWidget::event(e);
    }
};

TEST(Application, NotifyIsTheLastNet) {
    DialogRecorder recorder;
    ThrowingWidget widget;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&widget, &event);
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"from an event handler"});
}

} // namespace
