// What the form does for a user beyond the bare workflow: an error points at
// its box, and distances after the model was trained again compare like with
// like.
#include "RecordedFormTest.h"

namespace {

// After the dialog, the box that was refused has the focus with its text
// selected, so that typing replaces it.
class RefusedBox : public FormTest {};

TEST_F(RefusedBox, ErrorNamesTheBoxAndQuotesAShortText) {
    struct Case {
        const char* grid;
        int box;
        std::string text, message;
    };
    const std::string paste = std::string(10000, '1') + "a";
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
    EXPECT_TRUE(form->BtnPCA->Enabled());
}

// A new PCA run projects the last input again, so that "4. Distance" compares
// weights of the same model.
TEST_F(FormTest, DistanceAfterANewPcaRunUsesTheNewModel) {
    const std::array<std::string, 4> defaults = {"518", "27", "633", "631"};
    auto distances = [this] {
        return std::array<std::string, 4>{form->LblX1->Text(), form->LblX2->Text(),
                                          form->LblX3->Text(), form->LblX4->Text()};
    };
    FullRun();
    form->BtnPCA->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(distances(), defaults);
    EXPECT_EQ(form->Shape1->Left(), 130);

    Type("EditX3", 5, "255");
    form->BtnInit->Click();
    form->BtnPCA->Click();
    form->BtnDistance->Click();
    const std::array<std::string, 4> retrained = distances();
    const int marker = form->Shape1->Left();
    EXPECT_NE(retrained, defaults);
    form->BtnInput->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(distances(), retrained);
    EXPECT_EQ(form->Shape1->Left(), marker);
}

} // namespace
