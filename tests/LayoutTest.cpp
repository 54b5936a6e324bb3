#include "FormFixture.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QRawFont>
#include <QScreen>
#include <QTest>

namespace {

struct Place {
    const char* name;
    int left, top, width, height;
};

const std::vector<Place> ButtonPlaces = {{"BtnNew", 138, 8, 127, 25},
                                         {"BtnInit", 95, 200, 211, 37},
                                         {"BtnPCA", 95, 244, 211, 37},
                                         {"BtnInput", 95, 421, 211, 37},
                                         {"BtnDistance", 95, 475, 211, 37}};

// Box 1 and box 9 of each grid: 25 x 21, 30 pixels apart.
const std::vector<Place> BoxPlaces = {{"EditX1_1", 12, 60, 25, 21},  {"EditX1_9", 72, 120, 25, 21},
                                      {"EditX2_1", 114, 60, 25, 21}, {"EditX2_9", 174, 120, 25, 21},
                                      {"EditX3_1", 216, 60, 25, 21}, {"EditX3_9", 276, 120, 25, 21},
                                      {"EditX4_1", 318, 60, 25, 21}, {"EditX4_9", 378, 120, 25, 21},
                                      {"EditY_1", 157, 310, 25, 21}, {"EditY_9", 217, 370, 25, 21}};

TEST_F(FormTest, WindowIsAFixedDialogCentredOnTheScreen) {
    EXPECT_EQ(form->windowTitle(), "PCA Test");
    EXPECT_EQ(form->size(), QSize(419, 522));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Dialog));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint offset = form->geometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1);
    EXPECT_EQ(form->font().pixelSize(), 11);
}

TEST_F(FormTest, ControlsSitWhereTheFormDescriptionPutsThem) {
    std::vector<Place> places = ButtonPlaces;
    places.insert(places.end(), BoxPlaces.begin(), BoxPlaces.end());
    for (const Place& p : places) {
        auto* control = form->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), QRect(p.left, p.top, p.width, p.height)) << p.name;
        EXPECT_EQ(form->childAt(p.left + p.width / 2, p.top + p.height / 2), control) << p.name;
    }
    EXPECT_EQ(form->BtnPCA->text(), "2. Calulate PCA");
    EXPECT_EQ(form->BtnInput->text(), "3. Pattern ");
    EXPECT_EQ(Box("EditX4", 5)->text(), "0");
    EXPECT_EQ(Box("EditY", 8)->text(), "255");
}

TEST_F(FormTest, LabelsShowTheirWholeText) {
    FullRun();
    const std::vector<std::pair<QLabel*, QPoint>> labels = {
        {form->Label1, {48, 36}},   {form->Label4, {354, 36}}, {form->LblX1, {30, 150}},
        {form->LblX4, {348, 150}},  {form->Label6, {15, 182}}, {form->LblRoof, {313, 241}},
        {form->Label5, {184, 286}}, {form->Label7, {69, 402}}};
    for (const auto& [label, position] : labels) {
        const std::string name = label->objectName().toStdString();
        EXPECT_EQ(label->pos(), position) << name;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        EXPECT_LE(label->geometry().right(), form->width()) << name;
    }
    EXPECT_EQ(form->LblRoof->text(), "Eigen Roof =142");
    EXPECT_TRUE(form->LblRoof->font().bold());
    EXPECT_EQ(form->Label1->font().pixelSize(), 13);
    EXPECT_EQ(form->Label6->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(form->Label7->palette().color(QPalette::WindowText), QColor(0, 128, 128));
}

TEST_F(FormTest, HintsHaveKoreanGlyphs) {
    const QRawFont korean = QRawFont::fromFont(form->Label6->font(), QFontDatabase::Korean);
    ASSERT_TRUE(korean.isValid());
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
        if (w->isVisible() && !qobject_cast<QLabel*>(w) && w != form->Shape1) {
            EXPECT_FALSE(name(w).isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(FormTest, MarkerIsAPinkRectangle) {
    EXPECT_EQ(form->Shape1->geometry(), QRect(340, 167, 49, 13));
    EXPECT_FALSE(form->Shape1->isVisible());
    EXPECT_EQ(form->Shape1->fillColour(), QColor(255, 0, 128));
    FullRun();
    const QImage image = form->grab().toImage();
    EXPECT_EQ(image.pixelColor(130 + 24, 167 + 6), QColor(255, 0, 128));
}

TEST_F(FormTest, TabChainSkipsDisabledControls) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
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
    std::vector<std::string> idle = boxes("EditX1", 2);
    for (const char* grid : {"EditX2", "EditX3", "EditX4"})
        for (const std::string& name : boxes(grid, 1))
            idle.push_back(name);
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

} // namespace
