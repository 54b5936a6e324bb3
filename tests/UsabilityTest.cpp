// What a user meets beyond the bare workflow: how boxes look when disabled, the
// keyboard, where an error leaves the focus, the window's icon, and distances
// after the model was trained again.
#include "FormFixture.h"

#include "BoxText.h"
#include "PatternGrid.h"

#include <QTest>

namespace {

TEST(BoxText, ReadableOnEveryGreyAndDimmedWhenDisabled) {
    for (int level : {0, 64, 127, 128, 200, 255}) {
        const int enabled = BoxTextLevel(level, true);
        const int disabled = BoxTextLevel(level, false);
        EXPECT_GE(Contrast(level, enabled), 4.0) << level;
        EXPECT_GE(Contrast(level, disabled), 3.0) << level;
        EXPECT_LE(Contrast(level, disabled), Contrast(level, enabled) / 1.3) << level;
        EXPECT_GE(std::abs(enabled - disabled), 24) << level;
    }
    EXPECT_EQ(Contrast(0, 255), 21.0);
    EXPECT_EQ(Contrast(77, 77), 1.0);
}

// The largest difference from the background inside the box, away from its
// frame: close to the text's own colour where a stroke covers a pixel.
int StrongestInk(QLineEdit* box, int background) {
    const QImage image = box->grab().toImage();
    int strongest = 0;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            strongest = std::max(strongest, std::abs(qGray(image.pixel(x, y)) - background));
    return strongest;
}

TEST_F(FormTest, DisabledPaintedBoxKeepsItsGreyAndDimsItsText) {
    FullRun();
    form->BtnNew->click();       // disables the input grid, painted by the run
    for (int b : {1, 2, 5, 8}) { // greys 20, 244, 21, 255
        QLineEdit* box = Box("EditY", b);
        ASSERT_FALSE(box->isEnabled());
        const int level = static_cast<int>(StrToFloat(box->text().toStdString()));
        const QPalette palette = box->palette();
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base), QColor(level, level, level));
        const int dimmed = BoxTextLevel(level, false);
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
                  QColor(dimmed, dimmed, dimmed));
        EXPECT_EQ(box->grab().toImage().pixelColor(3, box->height() / 2),
                  QColor(level, level, level))
            << b;
        // Smoothed edges only blend the text towards the background.
        const int disabledInk = StrongestInk(box, level);
        EXPECT_LE(disabledInk, std::abs(dimmed - level)) << b;
        EXPECT_GE(disabledInk, std::abs(dimmed - level) * 8 / 10) << b;
        box->setEnabled(true);
        EXPECT_GE(StrongestInk(box, level), disabledInk + 24) << b;
    }
}

// A window that has the keyboard, as the user's window has.
class ActiveForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

class Keyboard : public ActiveForm {
protected:
    static void Press(QWidget* target, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
    }
};

TEST_F(Keyboard, EnterPressesTheFocusedButton) {
    Press(form->BtnNew, Qt::Key_Return);
    EXPECT_TRUE(form->BtnInit->isEnabled());
    Press(form->BtnInit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(form->BtnPCA->isEnabled());
    Press(form->BtnPCA, Qt::Key_Space);
    EXPECT_EQ(form->LblRoof->text(), "Eigen Roof =142");
}

TEST_F(Keyboard, EnterInABoxPressesNothing) {
    form->BtnNew->click();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        Press(Box("EditX1", 1), key);
    EXPECT_FALSE(form->BtnPCA->isEnabled());
    EXPECT_EQ(form->LblRoof->text(), "");
    EXPECT_TRUE(dialogs.messages.empty());
}

// After the dialog, the box that was refused has the focus with its text
// selected, so that typing replaces it.
class RefusedBox : public ActiveForm {
protected:
    void ExpectReadyForRetyping(QLineEdit* box) const {
        EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        EXPECT_EQ(box->selectedText(), box->text());
    }
};

TEST_F(RefusedBox, ErrorNamesTheBoxAndQuotesAShortText) {
    struct Case {
        const char* grid;
        int box;
        QString text;
        std::string message;
    };
    const QString paste = QString(10000, '1') + "a";
    const std::vector<Case> cases = {
        {"EditX2", 5, "abc", "x2, box 5: \"abc\" is not a valid number"},
        {"EditX4", 1, "", "x4, box 1: \"\" is not a valid number"},
        {"EditY", 9, "x", "Input, box 9: \"x\" is not a valid number"},
        {"EditX1", 3, paste,
         "x1, box 3: \"" + std::string(39, '1') + "\u2026\" is not a valid number"},
    };
    for (const Case& c : cases) {
        FullRun();
        dialogs.errors.clear();
        Type(c.grid, c.box, c.text);
        (std::string(c.grid) == "EditY" ? form->BtnInput : form->BtnInit)->click();
        ASSERT_EQ(dialogs.errors, std::vector<std::string>{c.message});
        ExpectReadyForRetyping(Box(c.grid, c.box));
        Type(c.grid, c.box, "7");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RefusedBox, InvalidInpoutLeavesTheFocusOnItsBox) {
    form->BtnNew->click();
    Type("EditX3", 4, "256");
    form->BtnInit->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    ExpectReadyForRetyping(Box("EditX3", 4));
    EXPECT_TRUE(form->BtnPCA->isEnabled());
}

TEST_F(FormTest, WindowCarriesTheToolsIcon) {
    const QIcon icon = form->windowIcon();
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // Cells of the drawing: the light top-left, the black top-right, the pink
    // marker under the middle column.
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(0xe1, 0xe1, 0xe1));
    EXPECT_EQ(image.pixelColor(49, 15), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(32, 60), QColor(0xff, 0x00, 0x80));
}

// A new PCA run projects the last input again, so that "4. Distance" compares
// weights of the same model.
TEST_F(FormTest, DistanceAfterANewPcaRunUsesTheNewModel) {
    const std::array<QString, 4> defaults = {"518", "27", "633", "631"};
    auto distances = [this] {
        return std::array<QString, 4>{form->LblX1->text(), form->LblX2->text(), form->LblX3->text(),
                                      form->LblX4->text()};
    };
    FullRun();
    form->BtnPCA->click();
    form->BtnDistance->click();
    EXPECT_EQ(distances(), defaults);
    EXPECT_EQ(form->Shape1->x(), 130);

    Type("EditX3", 5, "255");
    form->BtnInit->click();
    form->BtnPCA->click();
    form->BtnDistance->click();
    const std::array<QString, 4> retrained = distances();
    const int marker = form->Shape1->x();
    EXPECT_NE(retrained, defaults);
    form->BtnInput->click();
    form->BtnDistance->click();
    EXPECT_EQ(distances(), retrained);
    EXPECT_EQ(form->Shape1->x(), marker);
}

} // namespace
