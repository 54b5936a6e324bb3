// The walk that every front end builds its controls with: each control once,
// the focusable ones in the tab order with their places in it.
#include "FormLayout.h"
#include "FormDescription.h"
#include "LayoutTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Visits = std::vector<std::string>;

// Writes each visit as one line: kind, control name and tab place.
class VisitRecorder : public FormVisitor {
public:
    void Button(const ButtonSpec& button, int tabPlace) override {
        visits.push_back("button " + std::string(button.name) + " " + std::to_string(tabPlace));
    }
    void Box(const GridSpec& grid, int box, int tabPlace) override {
        visits.push_back("box " + BoxName(grid, box) + " " + std::to_string(tabPlace));
    }
    void Label(const LabelSpec& label) override {
        visits.push_back("label " + std::string(label.name));
    }
    void Shape(const ShapeSpec& shape) override {
        visits.push_back("shape " + std::string(shape.name));
    }

    Visits visits;
};

Visits Walk(const FormLayout& layout) {
    VisitRecorder recorder;
    WalkForm(layout, recorder);
    return recorder.visits;
}

// The name a visit line gives its control.
std::string NameOf(const std::string& visit) {
    const auto from = visit.find(' ') + 1;
    return visit.substr(from, visit.find(' ', from) - from);
}

TEST(FormWalk, FocusableControlsInTabOrderThenLabelsThenTheMarker) {
    constexpr LabelSpec labels[] = {{"Top", 0, 0, "t", {11, false}, false},
                                    {"Bottom", 0, 50, "b", {11, false}, false}};
    constexpr ButtonSpec buttons[] = {{"First", 0, 0, 10, 10, "1", true},
                                      {"Second", 0, 20, 10, 10, "2", true},
                                      {"Third", 0, 40, 10, 10, "3", true}};
    constexpr GridSpec grids[] = {{"G", "g", 0, 0, true, {}}};
    // Neither the order of the buttons nor the grids' place among them.
    constexpr const char* tabOrder[] = {"Second", "G", "Third", "First"};
    const FormLayout layout = {{"Form", 100, 100, {}, {11, false}},
                               {0, 128, 128},
                               labels,
                               buttons,
                               {25, 21, 30, nullptr},
                               grids,
                               {"Marker", 0, 0, 5, 5, {255, 0, 0}, false},
                               tabOrder};
    EXPECT_EQ(Walk(layout), (Visits{"button Second 1", "box G_1 2", "box G_2 3", "box G_3 4",
                                    "box G_4 5", "box G_5 6", "box G_6 7", "box G_7 8", "box G_8 9",
                                    "box G_9 10", "button Third 11", "button First 12", "label Top",
                                    "label Bottom", "shape Marker"}));
}

// Against the window's table written out in the tests: no control left out
// (a button or grid missing from the tab order would be) and none twice.
TEST(FormWalk, VisitsEveryControlOfTheFormOnce) {
    Visits expected;
    for (const LabelRow& label : Labels)
        expected.push_back(label.name);
    for (const ButtonRow& button : Buttons)
        expected.push_back(button.name);
    for (const GridRow& grid : Grids)
        for (int box = 1; box <= 9; ++box)
            expected.push_back(BoxName(grid.name, box));
    expected.push_back(FormDescription::Marker.name);

    Visits walked;
    for (const std::string& visit : Walk(FormDescription::Layout))
        walked.push_back(NameOf(visit));
    std::sort(expected.begin(), expected.end());
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, expected);
}

} // namespace
