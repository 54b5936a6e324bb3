// The Qt window as the form description lays it out.
#include "LayoutTable.h"
#include "QtFormTest.h"

#include "FormDescription.h"
#include "qt/ShapeWidget.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QRawFont>
#include <QScreen>
#include <QTest>

namespace {

// Walks the tables of LayoutTable.h against the live widgets before any button is clicked, so the
// enabled flags, texts and hidden marker are those of a fresh window. Each widget is looked up by
// its object name, and a missing one ends the test before its pointer is used.
TEST_F(QtFormTest, ControlsStartAsTheWindowTablesGiveThem) {
    EXPECT_EQ(window->windowTitle(), "PCA Test");
    EXPECT_EQ(window->size(), QSize(419, 522));
    EXPECT_EQ(window->font().pixelSize(), 11);
    EXPECT_FALSE(window->font().bold());
    // 63 in all, the 45 being five grids of nine boxes. The loops below only look up names they
    // know, so this count is what catches an extra control. Direct children only, because widgets
    // nested inside a control would be counted too.
    EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 12 + 5 + 45 + 1);

    // Taken from the window rather than written as a fixed colour, so labels that are not teal
    // pass under any palette.
    const QColor text = window->palette().color(QPalette::WindowText);
    for (const LabelRow& row : Labels) {
        SCOPED_TRACE(row.name);
        auto* label = window->findChild<QLabel*>(row.name);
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
        EXPECT_EQ(window->childAt(place.center()), control);
        EXPECT_EQ(control->isEnabled(), enabled);
        EXPECT_TRUE(control->isVisible());
    };
    for (const ButtonRow& row : Buttons) {
        SCOPED_TRACE(row.name);
        auto* button = window->findChild<QPushButton*>(row.name);
        ASSERT_NE(button, nullptr);
        expectPlace(button, QRect(row.left, row.top, row.width, row.height), row.enabled);
        EXPECT_EQ(button->text(), row.caption);
    }
    for (const GridRow& row : Grids) {
        // Boxes run row by row and their names count from 1. For b = 5 the name ends in _6, the
        // column is 5 % 3 = 2, so x is left + 60, and the row is 5 / 3 = 1, so y is tops[1]. A
        // step of 30 with a width of 25 leaves 5 pixels between neighbours.
        for (int b = 0; b < 9; ++b) {
            const QString name = QString("%1_%2").arg(row.name).arg(b + 1);
            SCOPED_TRACE(name.toStdString());
            auto* box = window->findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr);
            expectPlace(box, QRect(row.left + b % 3 * 30, row.tops[b / 3], 25, 21), row.enabled);
            EXPECT_EQ(box->text(), QString::number(row.defaults[b]));
        }
    }

    // Checked apart from the other controls: childAt passes over hidden widgets, so expectPlace
    // would fail here.
    auto* marker = Find<ShapeWidget>("Shape1");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->geometry(), QRect(Marker.left, Marker.top, Marker.width, Marker.height));
    EXPECT_EQ(marker->fillColour(), QColor(Marker.red, Marker.green, Marker.blue));
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(QtFormTest, WindowIsAFixedDialogCentredOnTheScreen) {
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Dialog));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // QRect::center() rounds to whole pixels, so the two centres may differ by one pixel, across
    // or down but not both.
    const QPoint offset =
        window->geometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1);
}

TEST_F(QtFormTest, HintsHaveKoreanGlyphs) {
    // Asks for the font Qt would use for Korean text at this label's settings, which may be a
    // fallback for the label's own family.
    const QRawFont korean = QRawFont::fromFont(Label("Label6")->font(), QFontDatabase::Korean);
    ASSERT_TRUE(korean.isValid());
    for (char32_t c : std::u32string_view(U"박스에숫자를입력하여변경가능함"))
        EXPECT_TRUE(korean.supportsCharacter(c)) << static_cast<unsigned>(c);
}

TEST_F(QtFormTest, EveryControlHasAnAccessibleName) {
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(Box("EditX2", 5)), "x2, box 5");
    EXPECT_EQ(name(Box("EditX1", 1)), "x1, box 1");
    EXPECT_EQ(name(Box("EditY", 9)), "Input, box 9");
    EXPECT_EQ(name(Button("BtnPCA")), "2. Calulate PCA");
    EXPECT_EQ(name(Label("Label5")), "Input");
    // Searches nested widgets too, unlike the count of direct children. Labels are left out, and
    // so is the marker.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && !qobject_cast<QLabel*>(w) && w != Find("Shape1")) {
            EXPECT_FALSE(name(w).isEmpty()) << w->objectName().toStdString();
        }
    }
}

// Pink inside a black line one pixel wide, all round.
TEST_F(QtFormTest, MarkerIsPaintedInItsFillWithABlackOutline) {
    FullRun(); // the default input is nearest to x2
    const QImage image = window->grab().toImage();
    // The run moves the marker sideways, so its left edge is given here while its top and size
    // still come from the table.
    const QRect marker(130, Marker.top, Marker.width, Marker.height);
    const QColor black(0, 0, 0), pink(255, 0, 128);
    for (int x = marker.left(); x <= marker.right(); ++x) {
        EXPECT_EQ(image.pixelColor(x, marker.top()), black) << x;
        EXPECT_EQ(image.pixelColor(x, marker.bottom()), black) << x;
    }
    for (int y = marker.top(); y <= marker.bottom(); ++y) {
        EXPECT_EQ(image.pixelColor(marker.left(), y), black) << y;
        EXPECT_EQ(image.pixelColor(marker.right(), y), black) << y;
    }
    // One pixel in from each side: a thicker line would blacken these corners.
    const QRect inside = marker.adjusted(1, 1, -1, -1);
    for (const QPoint p : {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                           inside.bottomRight(), inside.center()})
        EXPECT_EQ(image.pixelColor(p), pink) << p.x() << "," << p.y();
    // The form's background just outside the line.
    EXPECT_NE(image.pixelColor(marker.left() - 1, marker.center().y()), black);
}

TEST_F(QtFormTest, TabChainSkipsDisabledControls) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Records the focus after each Tab, not the starting box. Both expected lists therefore begin
    // at EditX1_2 and end with EditX1_1, which proves that the chain wraps round.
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
            names.push_back(BoxName(grid, b));
        return names;
    };
    std::vector<std::string> idle = boxes("EditX1", 2);
    for (const char* grid : {"EditX2", "EditX3", "EditX4"})
        for (const std::string& name : boxes(grid, 1))
            idle.push_back(name);
    // Copied before the buttons are added, as both chains share only these 8 + 27 = 35 boxes. The
    // idle one then has 37 stops, the trained one 35 + 4 + 9 + 2 = 50.
    std::vector<std::string> trained = idle;
    idle.insert(idle.end(), {"BtnNew", "EditX1_1"});
    EXPECT_EQ(chain(static_cast<int>(idle.size())), idle);

    FullRun();
    trained.insert(trained.end(), {"BtnInit", "BtnNew", "BtnPCA", "BtnInput"});
    for (const std::string& name : boxes("EditY", 1))
        trained.push_back(name);
    trained.insert(trained.end(), {"BtnDistance", "EditX1_1"});
    EXPECT_EQ(chain(static_cast<int>(trained.size())), trained);
}

// Uses a bare window without the form, so that OnClose is free for the test's own counter. The
// window object must outlive its closing, since it is asked for its visibility afterwards.
TEST(QtFormWindow, ClosingTellsTheFormAndHidesTheWindow) {
    const std::unique_ptr<TFormWindow> window = CreateQtFormWindow(FormDescription::Layout);
    int closes = 0;
    window->OnClose = [&closes] { ++closes; };
    window->Show();
    ASSERT_TRUE(WidgetOf(*window).isVisible());
    WidgetOf(*window).close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(WidgetOf(*window).isVisible());
}

} // namespace
