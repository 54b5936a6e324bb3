// What the form does for a user beyond the bare workflow: an error points at
// its box, and distances after the model was trained again compare like with
// like.
#include "RecordedFormTest.h"

namespace {

// After the dialog, the box that was refused has the focus with its text
// selected, so that typing replaces it.
class RefusedBox : public FormTest {};

TEST_F(RefusedBox, ErrorNamesTheBoxAndSaysWhatIsWrong) {
    struct Case {
        const char* grid;
        int box;
        std::string text, message;
    };
    const std::string paste = std::string(10000, '1') + "a";
    const std::vector<Case> cases = {
        {"EditX2", 5, "abc", "x2, box 5: \"abc\" is not a valid number"},
        {"EditX4", 1, "", "x4, box 1: the box is empty"},
        {"EditX1", 5, " \t ", "x1, box 5: the box is empty"},
        {"EditX3", 2, "1e309", "x3, box 2: \"1e309\" is too large for a number"},
        {"EditY", 9, "x", "Input, box 9: \"x\" is not a valid number"},
        {"EditX1", 3, paste,
         "x1, box 3: \"" + std::string(39, '1') + "\u2026\" is not a valid number"},
    };
    for (const Case& c : cases) {
        FullRun();
        dialogs.errors.clear();
        Window().focused = nullptr;
        Type(c.grid, c.box, c.text);
        (std::string(c.grid) == "EditY" ? form->BtnInput : form->BtnInit)->Click();
        ASSERT_EQ(dialogs.errors, std::vector<std::string>{c.message});
        EXPECT_EQ(Window().focused, Box(c.grid, c.box)) << c.message;
        Type(c.grid, c.box, "7");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RefusedBox, InvalidInpoutLeavesTheFocusOnItsBox) {
    form->BtnNew->Click();
    Type("EditX3", 4, "256");
    form->BtnInit->Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(Window().focused, Box("EditX3", 4));
    EXPECT_FALSE(form->BtnPCA->Enabled());
}

// A new PCA run projects the last input again, so that "4. Distance" compares
// weights of the same model.
TEST_F(FormTest, DistanceAfterANewPcaRunUsesTheNewModel) {
    const std::array<std::string, 4> defaults = {"518", "27", "633", "631"};
    FullRun();
    form->BtnPCA->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(Distances(), defaults);
    EXPECT_EQ(form->Shape1->Left(), 130);

    Type("EditX3", 5, "255");
    form->BtnInit->Click();
    form->BtnPCA->Click();
    form->BtnDistance->Click();
    const std::array<std::string, 4> retrained = Distances();
    const int marker = form->Shape1->Left();
    EXPECT_NE(retrained, defaults);
    form->BtnInput->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(Distances(), retrained);
    EXPECT_EQ(form->Shape1->Left(), marker);
}

// What a screen reader hears of the answer: the marker and each distance
// named in words for their pattern, each change told once.
class AnswerInWords : public FormTest {
protected:
    std::vector<std::string> Spoken() const {
        std::vector<std::string> names;
        const std::array<const TControl*, 5> answer = {form->LblX1, form->LblX2, form->LblX3,
                                                       form->LblX4, form->Shape1};
        for (const TControl* control : answer)
            names.push_back(control->AccessibleName());
        return names;
    }
};

TEST_F(AnswerInWords, MarkerAndDistancesAreNamedForTheirPatterns) {
    EXPECT_EQ(Spoken(),
              (std::vector<std::string>{"x1: no distance", "x2: no distance", "x3: no distance",
                                        "x4: no distance", "nearest: none"}));
    EXPECT_EQ(Box("EditX2", 5)->AccessibleName(), "x2, box 5");
    EXPECT_EQ(Box("EditY", 9)->AccessibleName(), "Input, box 9");
    FullRun();
    EXPECT_EQ(Spoken(),
              (std::vector<std::string>{"x1: 518", "x2: 27", "x3: 633", "x4: 631", "nearest: x2"}));
    TypeGrid("EditY", DefaultX4);
    form->BtnInput->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(Spoken()[3], "x4: 0");
    EXPECT_EQ(Spoken()[4], "nearest: x4");
    // New hides the marker and leaves the distances shown.
    form->BtnNew->Click();
    EXPECT_EQ(Spoken()[3], "x4: 0");
    EXPECT_EQ(Spoken()[4], "nearest: none");
}

TEST_F(AnswerInWords, EachChangeIsToldOnce) {
    FullRun();
    Window().changes.clear();
    form->BtnDistance->Click();
    EXPECT_TRUE(Window().changes.empty()) << "the same answer told again";
    form->BtnInput->Click();
    EXPECT_EQ(Window().changes, (std::vector<NameChange>{{"Shape1", "nearest: none"},
                                                         {"LblX1", "x1: no distance"},
                                                         {"LblX2", "x2: no distance"},
                                                         {"LblX3", "x3: no distance"},
                                                         {"LblX4", "x4: no distance"}}));
    Window().changes.clear();
    form->BtnDistance->Click();
    EXPECT_EQ(Window().changes, (std::vector<NameChange>{{"LblX1", "x1: 518"},
                                                         {"LblX2", "x2: 27"},
                                                         {"LblX3", "x3: 633"},
                                                         {"LblX4", "x4: 631"},
                                                         {"Shape1", "nearest: x2"}}));
}

} // namespace
