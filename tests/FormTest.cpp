#include "RecordedFormTest.h"
#include "ResultFileNames.h"

#include <filesystem>

namespace {

// The state of every control the workflow changes.
struct Controls {
    bool init, pca, input, distance, editY, marker;
    std::string roof;
    std::array<std::string, 4> distances;

    // Compares member by member, so one expectation covers the whole snapshot and a new member is
    // included without further code.
    bool operator==(const Controls&) const = default;
};

// GoogleTest finds this function by its name and uses it to print both snapshots when a comparison
// fails.
void PrintTo(const Controls& c, std::ostream* os) {
    *os << "init " << c.init << " pca " << c.pca << " input " << c.input << " distance "
        << c.distance << " editY " << c.editY << " marker " << c.marker << " roof \"" << c.roof
        << "\" distances";
    for (const std::string& d : c.distances)
        *os << " \"" << d << "\"";
}

class Workflow : public FormTest {
protected:
    // Besides taking the snapshot, checks what should hold at every step: the nine input boxes
    // agree, so one flag can stand for them, and New and the pattern boxes stay enabled. These
    // checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
    Controls Now() const {
        bool editY = form->EditY[0]->Enabled();
        for (TEdit* box : form->EditY)
            EXPECT_EQ(box->Enabled(), editY) << box->Name();
        EXPECT_TRUE(form->BtnNew->Enabled());
        for (const char* grid : {"EditX1", "EditX2", "EditX3", "EditX4"})
            for (int b = 1; b <= 9; ++b)
                EXPECT_TRUE(Box(grid, b)->Enabled());
        return {
            form->BtnInit->Enabled(),
            form->BtnPCA->Enabled(),
            form->BtnInput->Enabled(),
            form->BtnDistance->Enabled(),
            editY,
            form->Shape1->Visible(),
            form->LblRoof->Text(),
            {form->LblX1->Text(), form->LblX2->Text(), form->LblX3->Text(), form->LblX4->Text()}};
    }
};

TEST_F(Workflow, EachStepUnlocksTheNext) {
    const std::array<std::string, 4> none = {"", "", "", ""};
    const std::array<std::string, 4> shown = {"518", "27", "633", "631"};
    const std::string roof = "Eigen Roof =142";
    EXPECT_EQ(Now(), (Controls{false, false, false, false, false, false, "", none}));

    struct Step {
        TButton* button;
        Controls after;
    };
    const std::vector<Step> steps = {
        {form->BtnNew, {true, false, false, false, false, false, "", none}},
        {form->BtnInit, {true, true, false, false, false, false, "", none}},
        {form->BtnPCA, {true, true, true, false, true, false, roof, none}},
        {form->BtnInput, {true, true, true, true, true, false, roof, none}},
        {form->BtnDistance, {true, true, true, true, true, true, roof, shown}},
        // repeated steps; the marker and the distances go together
        {form->BtnDistance, {true, true, true, true, true, true, roof, shown}},
        {form->BtnInput, {true, true, true, true, true, false, roof, none}},
        {form->BtnDistance, {true, true, true, true, true, true, roof, shown}},
        // reading the patterns again keeps the later steps open
        {form->BtnInit, {true, true, true, true, true, true, roof, shown}},
        {form->BtnPCA, {true, true, true, true, true, false, roof, none}},
        {form->BtnInput, {true, true, true, true, true, false, roof, none}},
        {form->BtnDistance, {true, true, true, true, true, true, roof, shown}},
        // New keeps the distance labels
        {form->BtnNew, {true, false, false, false, false, false, "", shown}},
        {form->BtnInit, {true, true, false, false, false, false, "", shown}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].button->Click();
        EXPECT_EQ(Now(), steps[i].after) << "after step " << i << ", " << steps[i].button->Text();
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Workflow, NewKeepsArraysFilesAndColours) {
    FullRun();
    // A copy, not a reference, so that it still holds the old values after the click on New.
    const TFormState before = form->State();
    const std::string omega = ReadBytes("Omega.txt");
    const Rgb grey = Box("EditX1", 1)->Colour();
    form->BtnNew->Click();
    EXPECT_EQ(form->State().X1, before.X1);
    EXPECT_EQ(form->State().W2, before.W2);
    EXPECT_EQ(form->State().WY, before.WY);
    EXPECT_EQ(ReadBytes("Omega.txt"), omega);
    EXPECT_EQ(Box("EditX1", 1)->Colour(), grey);
    EXPECT_EQ(grey, (Rgb{225, 225, 225}));
    EXPECT_FALSE(form->Shape1->Visible());
}

TEST_F(Workflow, ModelStaysThatOfTheLastRunUntilPcaAgain) {
    FullRun();
    const std::vector<double> weights = form->State().W1;
    // Init reads the changed grey into X1, but the weights and the distances still come from the
    // last PCA run, so x2 stays at 27. The new value counts from the next PCA on.
    Type("EditX1", 1, "0");
    form->BtnInit->Click();
    form->BtnInput->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(form->State().W1, weights);
    EXPECT_EQ(form->LblX2->Text(), "27");
    form->BtnPCA->Click();
    EXPECT_NE(form->State().W1, weights);
}

class GridReading : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Init is shut until New has been clicked, and these tests begin with Init.
        form->BtnNew->Click();
    }
};

TEST_F(GridReading, RangeIsZeroTo255Inclusive) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // A number out of range gives a message, not a conversion error. 1e3 is therefore read as 1000
    // and rejected, and the spaces around 7 do not matter.
    for (const Case& c : {Case{"0", true}, Case{"255", true}, Case{"-0.001", false},
                          Case{"255.5", false}, Case{"1e3", false}, Case{" 7 ", true}}) {
        dialogs.messages.clear();
        Type("EditX3", 1, c.text);
        form->BtnInit->Click();
        EXPECT_EQ(dialogs.messages.size(), c.accepted ? 0u : 1u) << c.text;
    }
    EXPECT_EQ(dialogs.messages.front(),
              (std::pair<std::string, std::string>{"Invalid Inpout", "Error"}));
    EXPECT_TRUE(dialogs.errors.empty());
}

// A grid's values are taken only once all nine are read; the boxes read
// before the refused one are still painted, and the other grids are read.
TEST_F(GridReading, RejectedValueStopsItsGridOnly) {
    Type("EditX1", 5, "300");
    form->BtnInit->Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(form->State().X1, Pattern{});
    // slots 0 to 3 are boxes 1, 4, 7, 2; slot 4 is box 5
    for (int b : {1, 4, 7, 2})
        EXPECT_NE(Box("EditX1", b)->Colour(), (Rgb{255, 255, 255})) << "box " << b;
    EXPECT_EQ(Box("EditX1", 2)->Colour(), (Rgb{251, 251, 251}));
    EXPECT_EQ(Box("EditX1", 5)->Colour(), Box("EditX1", 6)->Colour());
    EXPECT_EQ(form->State().X2[0], 10.0);
    EXPECT_EQ(form->State().X4[8], 235.0);
    EXPECT_EQ(Box("EditX4", 9)->Colour(), (Rgb{235, 235, 235}));
    EXPECT_FALSE(form->BtnPCA->Enabled());
}

// Patterns partly new after a refused value are not trained on, even where a
// read before had enabled "2. Calulate PCA", until all four grids are read.
TEST_F(GridReading, RefusedTrainingValueHoldsThePcaStepUntilAWholeRead) {
    const std::array<std::string, 4> defaults = {"518", "27", "633", "631"};
    struct Refusal {
        const char* grid;
        int box;
        const char* text;
    };
    for (const Refusal& r :
         {Refusal{"EditX2", 5, "300"}, Refusal{"EditX3", 9, "abc"}, Refusal{"EditX1", 1, ""}}) {
        SCOPED_TRACE(std::string(r.grid) + " " + r.text);
        FullRun();
        ASSERT_EQ(Distances(), defaults);
        Type(r.grid, r.box, r.text);
        form->BtnInit->Click();
        EXPECT_FALSE(form->BtnPCA->Enabled());
        // "3." and "4." still work on the last complete model.
        form->BtnInput->Click();
        form->BtnDistance->Click();
        EXPECT_EQ(Distances(), defaults);
        EXPECT_EQ(form->Shape1->Left(), 130);
        TypePatterns(DefaultPatterns);
    }
    // Fresh, as a student meets it: x2's box 5 refused, then typed right.
    form->BtnNew->Click();
    Type("EditX2", 5, "300");
    form->BtnInit->Click();
    form->BtnPCA->Click();
    EXPECT_EQ(form->LblRoof->Text(), "");
    Type("EditX2", 5, "18");
    FullRun();
    EXPECT_EQ(Distances(), defaults);
    EXPECT_EQ(form->Shape1->Left(), 130);
}

TEST_F(GridReading, RejectedBoxKeepsItsValueAndColour) {
    // A first good reading gives the boxes values and colours that the rejected one could wrongly
    // replace.
    form->BtnInit->Click();
    const Rgb grey = Box("EditX1", 5)->Colour();
    EXPECT_EQ(grey, (Rgb{33, 33, 33}));
    Type("EditX1", 5, "256");
    // Box 8 is read right after box 5, so its valid 0 must not arrive: slot 5 and the colour stay
    // at 238.
    Type("EditX1", 8, "0");
    form->BtnInit->Click();
    EXPECT_EQ(form->State().X1[4], 33.0);
    EXPECT_EQ(form->State().X1[5], 238.0); // box 8, after the rejected box
    EXPECT_EQ(Box("EditX1", 5)->Colour(), grey);
    EXPECT_EQ(Box("EditX1", 8)->Colour(), (Rgb{238, 238, 238}));
}

TEST_F(GridReading, FractionIsStoredAndTruncatedForTheGrey) {
    Type("EditX2", 1, "12.7");
    Type("EditX2", 2, "128");
    form->BtnInit->Click();
    // The state keeps the fraction for the calculation; the colour drops it, so 12.7 is painted as
    // 12 and not as 13.
    EXPECT_EQ(form->State().X2[0], 12.7);
    EXPECT_EQ(Box("EditX2", 1)->Colour(), (Rgb{12, 12, 12}));
    EXPECT_EQ(Box("EditX2", 2)->Colour(), (Rgb{128, 128, 128}));
}

TEST_F(GridReading, TextThatIsNoNumberEndsTheHandler) {
    Type("EditX2", 5, "a");
    form->BtnInit->Click();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("\"a\""), std::string::npos) << dialogs.errors[0];
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(form->BtnPCA->Enabled());
    EXPECT_EQ(form->State().X1[8], 217.0);
    EXPECT_EQ(form->State().X2, Pattern{});
    EXPECT_EQ(Box("EditX2", 1)->Colour(), (Rgb{10, 10, 10})); // read before box 5
    EXPECT_EQ(Box("EditX3", 1)->Colour(), (Rgb{255, 255, 255}));
    EXPECT_EQ(form->State().X3, Pattern{});
    Type("EditX2", 5, "");
    form->BtnInit->Click();
    EXPECT_EQ(dialogs.errors.size(), 2u);
}

// A refused input value ends "3. Pattern " as a text that is no number does:
// nothing new is projected, and "4. Distance" measures the last complete
// input, or stays disabled while there is none.
TEST_F(GridReading, RefusedInputValueKeepsTheLastCompleteInput) {
    const std::array<std::string, 4> defaults = {"518", "27", "633", "631"};
    form->BtnInit->Click();
    form->BtnPCA->Click();
    for (const char* text : {"999", "x"}) {
        SCOPED_TRACE(text);
        Type("EditY", 1, text);
        form->BtnInput->Click();
        EXPECT_FALSE(form->BtnDistance->Enabled());
        Type("EditY", 1, "20");
    }
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.errors.size(), 1u);

    form->BtnInput->Click();
    form->BtnDistance->Click();
    ASSERT_EQ(Distances(), defaults);
    // A partly read input would be 589/587/729/1012; the answer on screen
    // stays as it was.
    Type("EditY", 1, "300");
    form->BtnInput->Click();
    EXPECT_TRUE(form->Shape1->Visible());
    EXPECT_EQ(Distances(), defaults);
    form->BtnDistance->Click();
    EXPECT_EQ(Distances(), defaults);
    EXPECT_EQ(form->State().Y[0], 20.0);
    // A new PCA run projects the last complete input, not boxes 1, 4, 7 and
    // 2 of this one (which would give 424/98/628/580).
    Type("EditY", 1, "100");
    Type("EditY", 5, "300");
    form->BtnInput->Click();
    form->BtnPCA->Click();
    form->BtnDistance->Click();
    EXPECT_EQ(Distances(), defaults);
    EXPECT_EQ(form->Shape1->Left(), 130);
    EXPECT_EQ(dialogs.messages.size(), 3u);
}

class PcaStep : public FormTest {
protected:
    // Starts with New, so several trainings can follow each other on one form.
    void Train(const PatternSet& set) const {
        form->BtnNew->Click();
        TypePatterns(set);
        form->BtnInit->Click();
        form->BtnPCA->Click();
    }
    // Needs a completed Train, which opens the Input button.
    void Match(const ScreenGrid& input) const {
        TypeGrid("EditY", input);
        form->BtnInput->Click();
        form->BtnDistance->Click();
    }
};

// Each row trains on its patterns, matches one input and checks where the marker stands. An input
// equal to a pattern has distance 0 to it, and on a tie the marker goes to the first of the
// nearest patterns.
TEST_F(PcaStep, MarkerGoesUnderTheNearestPattern) {
    struct Row {
        const char* what;
        PatternSet patterns;
        ScreenGrid input;
        int left;
        const char* roof;                     // nullptr: not looked at
        std::array<const char*, 4> distances; // the same
    };
    constexpr ScreenGrid dark{};
    constexpr ScreenGrid flat = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    // x2 and x4 are the same pattern and the nearest to the dark input; the
    // distances were worked out with Eigen's eigenvectors, outside this test.
    constexpr ScreenGrid x1 = {200}, x2 = {0, 10}, x3 = {0, 0, 100};
    // Marks a label whose text a row leaves unchecked.
    const char* const any = nullptr;
    const char* const roof142 = "Eigen Roof =142";
    const char* const roof0 = "Eigen Roof =0";
    const std::vector<Row> rows = {
        {"input equal to x1", DefaultPatterns, DefaultX1, 30, roof142, {"0", any, any, any}},
        {"input equal to x2", DefaultPatterns, DefaultX2, 130, roof142, {any, "0", any, any}},
        {"input equal to x3", DefaultPatterns, DefaultX3, 230, roof142, {any, any, "0", any}},
        {"input equal to x4", DefaultPatterns, DefaultX4, 340, roof142, {any, any, any, "0"}},
        {"tie of x2 and x4", {x1, x2, x3, x2}, dark, 130, any, {"236", "1", "118", "1"}},
        {"identical patterns", {flat, flat, flat, flat}, DefaultY, 30, roof0, {"0", "0", "0", "0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // First a run that leaves the marker under another grid.
        Train(DefaultPatterns);
        // x1 puts the marker at 30 and x4 puts it at 340, so the choice avoids the place the row
        // expects. Without this a marker that never moved could pass.
        Match(row.left == 340 ? DefaultX1 : DefaultX4);
        ASSERT_NE(form->Shape1->Left(), row.left);

        Train(row.patterns);
        Match(row.input);
        EXPECT_TRUE(form->Shape1->Visible());
        EXPECT_EQ(form->Shape1->Left(), row.left);
        if (row.roof) {
            EXPECT_EQ(form->LblRoof->Text(), row.roof);
        }
        const std::array<TLabel*, 4> labels = {form->LblX1, form->LblX2, form->LblX3, form->LblX4};
        for (int k = 0; k < 4; ++k) {
            if (row.distances[k]) {
                EXPECT_EQ(labels[k]->Text(), row.distances[k]) << "x" << k + 1;
            }
        }
    }
}

// A run that stops at a file has replaced part of the model: matching is shut
// until a run completes, which then gives what a run on those patterns gives.
// The count is shown as soon as Jacobi has run; the files after the failing
// one stay as the run before wrote them.
TEST_F(Workflow, FailedPcaRunLeavesNothingToMatchWith) {
    const std::array<std::string, 4> none = {"", "", "", ""};
    const std::string oldRoof = "Eigen Roof =142";
    const std::string newRoof = "Eigen Roof =" + std::to_string(SweepingRotations);
    TypePatterns(SweepingPatterns);
    FullRun();
    // The snapshot of an undisturbed run on the sweeping patterns, which each recovered run below
    // has to reproduce.
    const Controls complete = Now();
    ASSERT_EQ(complete.roof, newRoof);

    const auto& files = ResultFileNames;
    for (std::size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(files[f]);
        // A complete run on the other patterns gives each round a fresh model and seven good files
        // to compare with.
        TypePatterns(DefaultPatterns);
        FullRun();
        std::vector<std::string> before;
        for (const char* file : files)
            before.push_back(ReadBytes(file));
        TypePatterns(SweepingPatterns);
        // Init loads the new patterns but leaves the model and the files of the default run in
        // place.
        form->BtnInit->Click();
        std::filesystem::remove(files[f]);
        // A directory in place of the file makes the write fail at exactly this file.
        std::filesystem::create_directory(files[f]);
        dialogs.errors.clear();

        form->BtnPCA->Click();
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_NE(dialogs.errors[0].find(files[f]), std::string::npos) << dialogs.errors[0];
        // Only a failure at the first file comes before Jacobi has run, so the old count is still
        // shown for f == 0. In each round the distances are cleared, the marker is hidden and the
        // later steps are shut.
        EXPECT_EQ(Now(), (Controls{true, true, false, false, false, false,
                                   f == 0 ? oldRoof : newRoof, none}));
        // Files before the failing one hold results of the new patterns and so differ; later ones
        // are untouched. The failing name itself is skipped, being a directory now.
        for (std::size_t g = 0; g < files.size(); ++g) {
            if (g < f) {
                EXPECT_NE(ReadBytes(files[g]), before[g]) << files[g] << " not written";
            } else if (g > f) {
                EXPECT_EQ(ReadBytes(files[g]), before[g]) << files[g] << " written";
            }
        }

        std::filesystem::remove(files[f]);
        // With the directory gone PCA can be repeated directly, without another Init, as the
        // patterns are still loaded.
        form->BtnPCA->Click();
        EXPECT_EQ(Now(), (Controls{true, true, true, false, true, false, newRoof, none}));
        form->BtnInput->Click();
        form->BtnDistance->Click();
        EXPECT_EQ(Now(), complete);
        // The count is still 1, so the repeated run raised no further error.
        EXPECT_EQ(dialogs.errors.size(), 1u);
    }
}

// Reading the patterns is not enough to create a file, and neither is closing the window.
TEST_F(FormTest, ClosingWritesNothing) {
    form->BtnNew->Click();
    form->BtnInit->Click();
    Window().Close();
    EXPECT_TRUE(FolderEntries(dir.path).empty());
}

} // namespace
