// What the Qt window does for a user: how painted boxes look when disabled, the
// keyboard, the focus after an error, the tool's icon.
#include "QtFormTest.h"

#include "DimmedText.h"

#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <filesystem>
#include <vector>

namespace {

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

// The input grid, painted by a run, disabled by "New" or by a run that
// stops at a file it cannot save.
class DisabledInputGrid : public QtFormTest, public testing::WithParamInterface<const char*> {};

TEST_P(DisabledInputGrid, PaintedBoxKeepsItsGreyAndDimsItsText) {
    FullRun();
    if (std::string(GetParam()) == "failed save") {
        std::filesystem::remove("v.txt");
        std::filesystem::create_directory("v.txt");
        Button("BtnPCA")->click();
        ASSERT_EQ(dialogs.errors.size(), 1u);
    } else {
        Button("BtnNew")->click();
    }
    for (int b : {1, 2, 5, 8}) { // greys 20, 244, 21, 255
        QLineEdit* box = Box("EditY", b);
        ASSERT_FALSE(box->isEnabled());
        const int level = box->text().toInt();
        const QPalette palette = box->palette();
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base), QColor(level, level, level));
        const int full = level < 128 ? 255 : 0;
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(full, full, full));
        const int dimmed = DimmedTextOn(level);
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

INSTANTIATE_TEST_SUITE_P(By, DisabledInputGrid, testing::Values("New", "failed save"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "New" ? "New" : "FailedSave";
                         });

// What a screen reader is told: the names it reads, and each change of a
// name as the accessibility event that makes it read the control again. Qt
// sends events only while a screen reader is there, as the platform's
// accessibility says; here it is made to say so.
class ScreenReader : public QtFormTest {
protected:
    void SetUp() override {
        QtFormTest::SetUp();
        told.clear();
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::NameChanged)
                told.push_back(event->object()->objectName());
        });
        Accessibility().setActive(true);
    }
    void TearDown() override {
        Accessibility().setActive(false);
        QAccessible::installUpdateHandler(previous);
        QtFormTest::TearDown();
    }
    static QPlatformAccessibility& Accessibility() {
        return *QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QString NameOf(const char* control) const {
        return QAccessible::queryAccessibleInterface(Find(control))->text(QAccessible::Name);
    }

    static inline std::vector<QString> told;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(ScreenReader, HearsTheAnswerInWordsOnce) {
    const std::vector<const char*> answer = {"LblX1", "LblX2", "LblX3", "LblX4", "Shape1"};
    auto names = [&] {
        std::vector<QString> spoken;
        for (const char* control : answer)
            spoken.push_back(NameOf(control));
        return spoken;
    };
    EXPECT_EQ(names(),
              (std::vector<QString>{"x1: no distance", "x2: no distance", "x3: no distance",
                                    "x4: no distance", "nearest: none"}));
    for (const char* step : {"BtnNew", "BtnInit", "BtnPCA", "BtnInput"})
        Button(step)->click();
    told.clear();
    Button("BtnDistance")->click();
    EXPECT_EQ(names(),
              (std::vector<QString>{"x1: 518", "x2: 27", "x3: 633", "x4: 631", "nearest: x2"}));
    // The marker is a picture with that name, as the page's is.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("Shape1"))->role(), QAccessible::Graphic);
    EXPECT_EQ(told, (std::vector<QString>(answer.begin(), answer.end())));
    // The same answer again changes no name, and nothing is said again.
    told.clear();
    Button("BtnDistance")->click();
    EXPECT_TRUE(told.empty());
    Button("BtnInput")->click();
    EXPECT_EQ(NameOf("Shape1"), "nearest: none");
    EXPECT_EQ(NameOf("EditY_5"), "Input, box 5");
}

// A window that has the keyboard, as the user's window has.
class ActiveWindow : public QtFormTest {
protected:
    void SetUp() override {
        QtFormTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    static void Press(QWidget* target, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
    }
};

// The window starts in box 1 of x1 as Tab would reach it: typing replaces
// its text.
TEST_F(ActiveWindow, WindowStartsInTheFirstBoxWithItsTextSelected) {
    QLineEdit* box = Box("EditX1", 1);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "225");
    QTest::keyClick(box, Qt::Key_9);
    EXPECT_EQ(box->text(), "9");
}

TEST_F(ActiveWindow, EnterPressesTheFocusedButton) {
    Press(Button("BtnNew"), Qt::Key_Return);
    EXPECT_TRUE(Button("BtnInit")->isEnabled());
    Press(Button("BtnInit"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(Button("BtnPCA")->isEnabled());
    Press(Button("BtnPCA"), Qt::Key_Space);
    EXPECT_EQ(Label("LblRoof")->text(), "Eigen Roof =142");
}

TEST_F(ActiveWindow, EnterInABoxPressesNothing) {
    Button("BtnNew")->click();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        Press(Box("EditX1", 1), key);
    EXPECT_FALSE(Button("BtnPCA")->isEnabled());
    EXPECT_EQ(Label("LblRoof")->text(), "");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ActiveWindow, RefusedBoxHasTheFocusWithItsTextSelected) {
    Button("BtnNew")->click();
    Box("EditX2", 7)->setText("abc");
    Button("BtnInit")->click();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), Box("EditX2", 7));
    EXPECT_EQ(Box("EditX2", 7)->selectedText(), "abc");
}

// A run that stops at a file shuts matching until a run completes.
TEST_F(QtFormTest, FailedPcaRunShutsMatchingUntilARunCompletes) {
    FullRun();
    std::filesystem::remove("v.txt");
    std::filesystem::create_directory("v.txt");
    Box("EditX1", 1)->setText("100");
    Button("BtnInit")->click();
    Button("BtnPCA")->click();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("\"v.txt\""), std::string::npos) << dialogs.errors[0];
    auto matching = [this] {
        return std::vector<bool>{Button("BtnInput")->isEnabled(),
                                 Button("BtnDistance")->isEnabled(), Box("EditY", 1)->isEnabled(),
                                 Box("EditY", 9)->isEnabled()};
    };
    EXPECT_EQ(matching(), std::vector<bool>(4, false));
    EXPECT_FALSE(Find("Shape1")->isVisible());
    auto distances = [this] {
        std::vector<QString> texts;
        for (const char* label : {"LblX1", "LblX2", "LblX3", "LblX4"})
            texts.push_back(Label(label)->text());
        return texts;
    };
    EXPECT_EQ(distances(), std::vector<QString>(4));

    std::filesystem::remove("v.txt");
    Button("BtnPCA")->click();
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(matching(), (std::vector<bool>{true, false, true, true}));
    Button("BtnInput")->click();
    Button("BtnDistance")->click();
    // Those of a complete run on these patterns.
    EXPECT_EQ(distances(), (std::vector<QString>{"391", "29", "665", "622"}));
    EXPECT_TRUE(Find("Shape1")->isVisible());
}

TEST_F(QtFormTest, WindowCarriesTheToolsIcon) {
    const QIcon icon = window->windowIcon();
    for (int size : {16, 24, 32, 48, 64})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // Cells of the drawing: the light top-left, the black top-right, the pink
    // marker under the middle column.
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(0xe1, 0xe1, 0xe1));
    EXPECT_EQ(image.pixelColor(49, 15), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(32, 60), QColor(0xff, 0x00, 0x80));
}

} // namespace
