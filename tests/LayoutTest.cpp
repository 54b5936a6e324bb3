/*
 * Compares the form from the FormTest fixture with tables of expected positions, captions, fonts
 * and states, looking each control up by name. Further tests cover the window itself, the Korean
 * glyphs, the accessible names, the painted marker and the Tab order. Those that need the marker
 * on screen or the later controls enabled call FullRun first.
 */
#include "FormFixture.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QRawFont>
#include <QScreen>
#include <QTest>

namespace {

// The window's tables, written out here rather than taken from the program's
// form description, so that a changed entry there shows.
struct LabelRow {
    // Also the object name by which the test finds the control, so the order of the rows does not
    // matter.
    const char* name;
    int left, top;
    const char* caption;
    int pixels; // font height
    // Teal stands for the colour (0, 128, 128); the other labels must have the form's own text
    // colour.
    bool bold, teal;
};

const std::array<LabelRow, 12> Labels = {{
    {"Label1", 48, 36, "x1", 13, true, false},
    {"Label2", 150, 36, "x2", 13, true, false},
    {"Label3", 252, 36, "x3", 13, true, false},
    {"Label4", 354, 36, "x4", 13, true, false},
    {"LblX1", 30, 150, "", 11, false, false},
    {"LblX2", 144, 150, "", 11, false, false},
    {"LblX3", 246, 150, "", 11, false, false},
    {"LblX4", 348, 150, "", 11, false, false},
    {"Label6", 15, 182, "Hint : x1 ~ x4 Edit박스에 숫자를 입력하여 변경 가능함", 11, true, true},
    {"LblRoof", 313, 241, "", 11, true, false},
    {"Label5", 184, 286, "Input", 13, true, false},
    {"Label7", 69, 402, "Hint : Input Edit박스에 숫자를 입력하여 변경 가능함", 11, true, true},
}};

struct ButtonRow {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool enabled;
};

// Captions are compared character by character, including the space that ends "3. Pattern ".
const std::array<ButtonRow, 5> Buttons = {{
    {"BtnNew", 138, 8, 127, 25, "New", true},
    {"BtnInit", 95, 200, 211, 37, "1. Initial Variables", false},
    {"BtnPCA", 95, 244, 211, 37, "2. Calulate PCA", false},
    {"BtnInput", 95, 421, 211, 37, "3. Pattern ", false},
    {"BtnDistance", 95, 475, 211, 37, "4. Distance", false},
}};

// Nine boxes of 25 x 21 each, 30 pixels apart in both directions.
struct GridRow {
    // Only the stem: the boxes are called EditX1_1 to EditX1_9 and so on.
    const char* name;
    int left;                // of the first column
    std::array<int, 3> tops; // of the rows
    bool enabled;
    ScreenGrid defaults; // the default texts, read as numbers
};

const std::array<GridRow, 5> Grids = {{
    {"EditX1", 12, {60, 90, 120}, true, DefaultX1},
    {"EditX2", 114, {60, 90, 120}, true, DefaultX2},
    {"EditX3", 216, {60, 90, 120}, true, DefaultX3},
    {"EditX4", 318, {60, 90, 120}, true, DefaultX4},
    {"EditY", 157, {310, 340, 370}, false, DefaultY},
}};

TEST_F(FormTest, ControlsStartAsTheWindowTablesGiveThem) {
    EXPECT_EQ(form->windowTitle(), "PCA Test");
    EXPECT_EQ(form->size(), QSize(419, 522));
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_FALSE(form->font().bold());
    // Labels, buttons, grid boxes and the marker make 63 direct children. A control added without
    // a row in the tables fails here, where the lookups by name would not notice it.
    EXPECT_EQ(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 12 + 5 + 45 + 1);

    // Read from the form rather than written as a number, because the default text colour depends
    // on the palette in use.
    const QColor text = form->palette().color(QPalette::WindowText);
    for (const LabelRow& row : Labels) {
        SCOPED_TRACE(row.name);
        auto* label = form->findChild<QLabel*>(row.name);
        // Must be an ASSERT, since the lines below use the pointer.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(row.left, row.top));
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(label->font().pixelSize(), row.pixels);
        EXPECT_EQ(label->font().bold(), row.bold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  row.teal ? QColor(0, 128, 128) : text);
        EXPECT_TRUE(label->isVisible());
    }

    // A control whose middle another one covers cannot be clicked there.
    auto expectPlace = [this](QWidget* control, QRect place, bool enabled) {
        EXPECT_EQ(control->geometry(), place);
        // childAt gives the topmost visible child at that point, so this also fails for a hidden
        // control.
        EXPECT_EQ(form->childAt(place.center()), control);
        EXPECT_EQ(control->isEnabled(), enabled);
        EXPECT_TRUE(control->isVisible());
    };
    for (const ButtonRow& row : Buttons) {
        SCOPED_TRACE(row.name);
        auto* button = form->findChild<QPushButton*>(row.name);
        ASSERT_NE(button, nullptr);
        expectPlace(button, QRect(row.left, row.top, row.width, row.height), row.enabled);
        EXPECT_EQ(button->text(), row.caption);
    }
    for (const GridRow& row : Grids) {
        for (int b = 0; b < 9; ++b) {
            // Names count from 1 while b counts from 0, so b = 4 is the box ending in _5.
            const QString name = QString("%1_%2").arg(row.name).arg(b + 1);
            SCOPED_TRACE(name.toStdString());
            auto* box = form->findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr);
            // The remainder gives the column and the quotient the row: b = 5 in EditX2 lies at
            // left 114 + 2 * 30 = 174 and top 90.
            expectPlace(box, QRect(row.left + b % 3 * 30, row.tops[b / 3], 25, 21), row.enabled);
            // QString::number turns 225.0 into "225", so the box must show whole numbers without a
            // decimal point.
            EXPECT_EQ(box->text(), QString::number(row.defaults[b]));
        }
    }

    auto* marker = form->findChild<TShape*>("Shape1");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->geometry(), QRect(340, 167, 49, 13));
    EXPECT_EQ(marker->fillColour(), QColor(255, 0, 128));
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(FormTest, WindowIsAFixedDialogCentredOnTheScreen) {
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Dialog));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint offset = form->geometry().center() - form->screen()->availableGeometry().center();
    // Centres are rounded to whole pixels, so an odd size within an even one can be off by one.
    EXPECT_LE(offset.manhattanLength(), 1);
}

TEST_F(FormTest, HintsHaveKoreanGlyphs) {
    const QRawFont korean = QRawFont::fromFont(form->Label6->font(), QFontDatabase::Korean);
    ASSERT_TRUE(korean.isValid());
    // In a char32_t string each syllable is one element, so no character is split. The cast prints
    // the code point in a failure message.
    for (char32_t c : std::u32string_view(U"박스에숫자를입력하여변경가능함"))
        EXPECT_TRUE(korean.supportsCharacter(c)) << static_cast<unsigned>(c);
}

TEST_F(FormTest, EveryControlHasAnAccessibleName) {
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(Box("EditX2", 5)), "x2, box 5");
    EXPECT_EQ(name(Box("EditX1", 1)), "x1, box 1");
    EXPECT_EQ(name(Box("EditY", 9)), "Input, box 9");
    EXPECT_EQ(name(form->BtnPCA), "2. Calulate PCA");
    EXPECT_EQ(name(form->Label5), "Input");
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Labels are left out because some start with an empty caption, and with it no name.
        // findChildren searches all levels, so widgets inside other widgets are checked too.
        if (w->isVisible() && !qobject_cast<QLabel*>(w) && w != form->Shape1) {
            EXPECT_FALSE(name(w).isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(FormTest, MarkerIsPaintedInItsFill) {
    FullRun();
    const QImage image = form->grab().toImage();
    // The full run has moved the marker from left 340 to 130. The point is the middle of its 49 x
    // 13 area, away from the edges.
    EXPECT_EQ(image.pixelColor(130 + 24, 167 + 6), QColor(255, 0, 128));
}

TEST_F(FormTest, TabChainSkipsDisabledControls) {
    form->activateWindow();
    // Without an active window there is no focus widget, and the key clicks below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Starts in the first box and presses Tab the given number of times, each time on the widget
    // that now has the focus, noting where the focus lands.
    auto chain = [this](int steps) {
        Box("EditX1", 1)->setFocus();
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        return names;
    };
    auto boxes = [](const char* grid, int from) {
        std::vector<std::string> names;
        for (int b = from; b <= 9; ++b)
            names.push_back(std::string(grid) + "_" + std::to_string(b));
        return names;
    };
    // Begins at box 2, because box 1 holds the focus before the first Tab.
    std::vector<std::string> idle = boxes("EditX1", 2);
    for (const char* grid : {"EditX2", "EditX3", "EditX4"})
        for (const std::string& name : boxes(grid, 1))
            idle.push_back(name);
    // Copied before the buttons are added, as both states share these 35 boxes but not what
    // follows them.
    std::vector<std::string> trained = idle;
    // Ending on the first box shows that the chain closes: 35 boxes, one enabled button and the
    // return make 37 steps.
    idle.insert(idle.end(), {"BtnNew", "EditX1_1"});
    EXPECT_EQ(chain(static_cast<int>(idle.size())), idle);

    FullRun();
    // The order expected here is that of the Tab chain, with BtnInit ahead of BtnNew, not the
    // order in which the steps are run.
    trained.insert(trained.end(), {"BtnInit", "BtnNew", "BtnPCA", "BtnInput"});
    for (const std::string& name : boxes("EditY", 1))
        trained.push_back(name);
    trained.insert(trained.end(), {"BtnDistance", "EditX1_1"});
    EXPECT_EQ(chain(static_cast<int>(trained.size())), trained);
}

} // namespace
