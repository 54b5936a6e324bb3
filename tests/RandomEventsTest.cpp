// Random clicking and typing on the form, checked after every action against a
// model of the workflow written from its table.
#include "RecordedFormTest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <tuple>
#include <utility>

namespace {

// Drives the form with random button clicks and texts while a small model predicts the outcome,
// and compares the two after every action. A text is labelled with its kind when it is generated,
// so the model works from labels alone and does no parsing of its own. The model replays each
// click on the flags, the stored kinds and the running dialog counts. The form and the model must
// therefore receive the same actions in the same order, since one missed update makes the later
// comparisons fail.
enum class Kind { InRange, OutOfRange, NotANumber };

struct Sample {
    std::string text;
    Kind kind;
};

// How a grid read ends: all nine values taken, a value out of range shown
// and the grid left as it was, or a text that is no number ending the
// handler.
enum class Read { Whole, Refused, Error };

// The model: what each step enables and shows, and how a grid read ends.
struct Model {
    bool init = false, pca = false, input = false, distance = false, editY = false, marker = false;
    bool distances = false;                     // shown under the training grids
    // Value-initialised to the first enumerator, InRange, which suits the form's starting texts.
    // Reordering Kind would break this.
    std::array<std::array<Kind, 9>, 5> boxes{}; // grids x1..x4, Input; box order
    std::size_t messages = 0, errors = 0;

    Read ReadGrid(int grid) {
        // Boxes are visited column by column, and the first bad one ends the read, so the order
        // decides which dialog is counted. With box 2 not a number and box 4 out of range, box 4
        // comes first: one message and no error.
        constexpr std::array<int, 9> boxOfSlot = {1, 4, 7, 2, 5, 8, 3, 6, 9};
        for (int box : boxOfSlot) {
            const Kind kind = boxes[grid][box - 1];
            if (kind == Kind::NotANumber) {
                ++errors;
                return Read::Error;
            }
            if (kind == Kind::OutOfRange) {
                ++messages;
                return Read::Refused;
            }
        }
        return Read::Whole;
    }
    // The distances flag stays as it is, so the labels may still show numbers after the marker is
    // hidden. The box kinds stay too, because the texts are kept.
    void New() {
        init = true;
        pca = input = distance = editY = marker = false;
    }
    // "2." only on four grids read whole.
    void Init() {
        // Cleared before reading, so an error that returns early leaves the PCA step disabled even
        // if it was enabled before.
        pca = false;
        bool whole = true;
        for (int grid = 0; grid < 4; ++grid) {
            const Read read = ReadGrid(grid);
            if (read == Read::Error)
                return;
            // A refused grid does not stop the loop, so one click can add up to four messages,
            // whereas an error skips the remaining grids.
            whole = whole && read == Read::Whole;
        }
        pca = whole;
    }
    // A distance step enabled by an earlier input stays enabled; only the marker and the shown
    // distances are withdrawn.
    void Pca() {
        input = editY = true;
        marker = distances = false;
    }
    void Input() {
        // A failed read changes nothing but the dialog counts: an enabled distance step, the
        // marker and the distances all survive it.
        if (ReadGrid(4) != Read::Whole)
            return;
        distance = true;
        marker = distances = false;
    }
    void Distance() { marker = distances = true; }
};

class RandomEvents : public FormTest {
protected:
    // Mostly grey levels, some out of range and a few texts that are no number,
    // so that the steps behind a full grid read are reached often.
    Sample RandomText() {
        // Out of 100 rolls, 0 to 2 give junk, 3 to 12 a number out of range, and the other 87 a
        // grey level.
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        if (roll < 3) {
            // The run of 400 ones is too large for a double and so counts as no number, while the
            // 300 nines below still fit and are merely out of range.
            static const std::vector<std::string> junk = {"",
                                                          " ",
                                                          "abc",
                                                          "x",
                                                          "12a",
                                                          "1,5",
                                                          "1.2.3",
                                                          "inf",
                                                          "nan",
                                                          "0x1F",
                                                          "-",
                                                          "e3",
                                                          "\u0661\u0662",
                                                          "\ud55c\uad6d",
                                                          "\u00bd",
                                                          "1 2",
                                                          std::string(400, '1'),
                                                          "\u2212"
                                                          "5"};
            return {Pick(junk), Kind::NotANumber};
        }
        if (roll < 13) {
            static const std::vector<std::string> outside = {
                "-1", "256", "255.0001", "-0.001", "1e9", "300", std::string(300, '9')};
            return {Pick(outside), Kind::OutOfRange};
        }
        return GreyLevelText();
    }

    Sample GreyLevelText() {
        // Starts at 13 to continue the scale of RandomText, but with a roll of its own: 7 in 87
        // are edge cases, 10 in 87 fractions and 70 in 87 whole numbers.
        const int roll = std::uniform_int_distribution<int>(13, 99)(rng);
        if (roll < 20) {
            static const std::vector<std::string> edges = {
                "0", "255", " 12.5 ", "1e2", std::string(300, '0') + "7", "+3"};
            return {Pick(edges), Kind::InRange};
        }
        if (roll < 30) {
            char text[32];
            const double value = std::uniform_real_distribution<double>(0, 255)(rng);
            // Rounding to three places can turn 254.9996 into "255.000", which is still in range.
            std::snprintf(text, sizeof text, "%.3f", value);
            return {text, Kind::InRange};
        }
        return {std::to_string(std::uniform_int_distribution<int>(0, 255)(rng)), Kind::InRange};
    }

    std::string Pick(const std::vector<std::string>& texts) {
        // Both bounds are inclusive, hence the minus one; an empty list would wrap it around to a
        // huge index.
        return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(rng)];
    }

    // A failed ASSERT leaves only this function, so the caller has to check for it and stop.
    void ExpectMatches(const Model& m, int action) const {
        ASSERT_EQ(form->BtnNew->Enabled(), true) << action;
        ASSERT_EQ(form->BtnInit->Enabled(), m.init) << action;
        ASSERT_EQ(form->BtnPCA->Enabled(), m.pca) << action;
        ASSERT_EQ(form->BtnInput->Enabled(), m.input) << action;
        ASSERT_EQ(form->BtnDistance->Enabled(), m.distance) << action;
        ASSERT_EQ(form->Shape1->Visible(), m.marker) << action;
        ASSERT_EQ(form->Shape1->AccessibleName() != "nearest: none", m.marker) << action;
        for (const TLabel* label : {form->LblX1, form->LblX2, form->LblX3, form->LblX4})
            ASSERT_EQ(!label->Text().empty(), m.distances) << label->Name() << " " << action;
        for (const PatternGrid* grid : {&form->EditX1, &form->EditX2, &form->EditX3, &form->EditX4})
            for (TEdit* box : *grid)
                ASSERT_TRUE(box->Enabled()) << action;
        for (TEdit* box : form->EditY)
            ASSERT_EQ(box->Enabled(), m.editY) << action;
        // The counts are totals since the start, so a surplus or missing dialog shows at the
        // action that caused it.
        ASSERT_EQ(dialogs.messages.size(), m.messages) << action;
        ASSERT_EQ(dialogs.errors.size(), m.errors) << action;
    }

    void ExpectResultFiles(int action) const {
        // The last two files hold nine lines per kept component, so their expected length varies
        // with the training: 27 lines for three components, none for zero.
        const int k = form->State().NumComponents;
        const std::vector<std::pair<const char*, int>> files = {
            {"Omega.txt", 81}, {"lamda.txt", 9},      {"v.txt", 81},     {"lamda-S.txt", 9},
            {"v-S.txt", 81},   {"FinalV.txt", 9 * k}, {"V_T.txt", 9 * k}};
        for (const auto& [name, lines] : files) {
            const std::string bytes = ReadBytes(name);
            ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), lines) << name << " " << action;
        }
    }

    // The fixed seed makes a failing action number reproducible with the same standard library;
    // another library's distributions may draw a different sequence.
    std::mt19937_64 rng{20261222};
};

TEST_F(RandomEvents, TenThousandActionsFollowTheWorkflow) {
    Model model;
    const std::array<PatternGrid*, 5> grids = {&form->EditX1, &form->EditX2, &form->EditX3,
                                               &form->EditX4, &form->EditY};
    // Action -1 marks the state before anything was clicked or typed.
    ExpectMatches(model, -1);
    int trainings = 0;
    // The count advances only when something was done. Draws that hit a disabled control are
    // repeated, and the loop still ends because BtnNew stays enabled.
    for (int action = 0; action < 10000;) {
        const int choice = std::uniform_int_distribution<int>(0, 9)(rng);
        if (choice < 5) {
            TButton* buttons[] = {form->BtnNew, form->BtnInit, form->BtnPCA, form->BtnInput,
                                  form->BtnDistance};
            TButton* button = buttons[choice];
            if (!button->Enabled())
                continue;
            button->Click();
            ++action;
            switch (choice) {
            case 0:
                model.New();
                break;
            case 1:
                model.Init();
                break;
            case 2:
                model.Pca();
                break;
            case 3:
                model.Input();
                break;
            case 4:
                model.Distance();
                break;
            }
            if (choice == 2) {
                ++trainings;
                ExpectResultFiles(action);
            }
        } else {
            int grid = std::uniform_int_distribution<int>(0, 4)(rng);
            int box = std::uniform_int_distribution<int>(0, 8)(rng);
            // Half the time the student types a grey level over a refused
            // text, as the message asks; otherwise training would hardly be
            // reached, since it needs all 36 boxes in range.
            std::vector<std::pair<int, int>> refused;
            // Disabled input boxes are left out, since choosing one would only be skipped further
            // down.
            for (int g = 0; g < 5; ++g)
                for (int b = 0; b < 9; ++b)
                    if (model.boxes[g][b] != Kind::InRange && (*grids[g])[b]->Enabled())
                        refused.emplace_back(g, b);
            const bool mend = !refused.empty() && std::bernoulli_distribution(0.5)(rng);
            if (mend)
                std::tie(grid, box) =
                    refused[std::uniform_int_distribution<std::size_t>(0, refused.size() - 1)(rng)];
            TEdit* edit = (*grids[grid])[box];
            if (!edit->Enabled())
                continue;
            // Mending draws from the grey levels alone, so a mended box is sure to become InRange.
            const Sample sample = mend ? GreyLevelText() : RandomText();
            edit->SetText(sample.text);
            // Typing updates just the stored kind; the comparison below thus also checks that
            // editing by itself enables, hides or reports nothing.
            model.boxes[grid][box] = sample.kind;
            ++action;
        }
        ExpectMatches(model, action);
        // Also catches a failure raised in ExpectResultFiles, which would otherwise be followed by
        // thousands of further actions.
        if (HasFatalFailure())
            return;
    }
    // every kind of outcome was met
    EXPECT_GT(model.errors, 10u);
    EXPECT_GT(model.messages, 10u);
    // Guards against a run that passes because it hardly got past the first steps; it also means
    // the result files were checked more than 100 times.
    EXPECT_GT(trainings, 100);
}

} // namespace
