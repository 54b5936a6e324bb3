/*
 * Leads the user through the analysis one click at a time: a handler reads boxes into the form
 * state or computes from it, shows the outcome, and enables the controls of the next step.
 * Training grids feed the PCA run, the input grid is projected into its components, and the
 * distances between the weights end up in the labels and the marker's position. A run that throws
 * closes the matching steps again, because the arrays it shares with them are then only partly
 * replaced.
 */
#include "Unit1.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "FormDescription.h"
#include "PatternGrid.h"

TForm1::TForm1(TWindowFactory& platform) : window(platform.CreateWindow(FormDescription::Layout)) {
    // Has to come first: the button pointers used below are not set until the controls are looked
    // up.
    FindControls();
    window->OnClose = [this] { FormClose(); };
    BtnNew->OnClick = [this] { BtnNewClick(); };
    BtnInit->OnClick = [this] { BtnInitClick(); };
    BtnPCA->OnClick = [this] { BtnPCAClick(); };
    BtnInput->OnClick = [this] { BtnInputClick(); };
    BtnDistance->OnClick = [this] { BtnDistanceClick(); };
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FindControls() {
    auto label = [this](const char* name) { return &window->Find<TLabel>(name); };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label4 = label("Label4");
    Label5 = label("Label5");
    Label6 = label("Label6");
    Label7 = label("Label7");
    LblX1 = label("LblX1");
    LblX2 = label("LblX2");
    LblX3 = label("LblX3");
    LblX4 = label("LblX4");
    LblRoof = label("LblRoof");
    auto button = [this](const char* name) { return &window->Find<TButton>(name); };
    BtnNew = button("BtnNew");
    BtnInit = button("BtnInit");
    BtnPCA = button("BtnPCA");
    BtnInput = button("BtnInput");
    BtnDistance = button("BtnDistance");
    auto grid = [this](PatternGrid& boxes, const char* name) {
        // Box names count from 1 and the array from 0, so "EditX1" box 1 is held in boxes[0].
        for (int b = 0; b < PixelCount; ++b)
            boxes[b] = &window->Find<TEdit>(BoxName(name, b + 1));
    };
    grid(EditX1, "EditX1");
    grid(EditX2, "EditX2");
    grid(EditX3, "EditX3");
    grid(EditX4, "EditX4");
    grid(EditY, "EditY");
    Shape1 = &window->Find<TShape>("Shape1");
}

void TForm1::FormCreate() {
    state = std::make_unique<TFormState>();
    state->InitArrays();
}

void TForm1::FormClose() {
    // The handlers and State() dereference this pointer, so neither may be used after closing.
    state.reset();
}

void TForm1::CloseMatching() {
    for (TEdit* box : EditY)
        box->SetEnabled(false);
    BtnInput->SetEnabled(false);
    BtnDistance->SetEnabled(false);
    Shape1->SetVisible(false);
}

void TForm1::ClearDistances() {
    for (TLabel* label : {LblX1, LblX2, LblX3, LblX4})
        label->SetText("");
}

// Only resets controls: the numbers in the state and the texts in the grids stay as they are.
void TForm1::BtnNewClick() {
    BtnInit->SetEnabled(true);
    BtnPCA->SetEnabled(false);
    CloseMatching();
    LblRoof->SetText("");
}

void TForm1::ReadPatternGrid(const PatternGrid& boxes, Pattern& destination) {
    for (int slot = 0; slot < PixelCount; ++slot) {
        // Turns column order into screen order: slot 1 is box 4, held in boxes[3], the first box
        // of the second row.
        TEdit* box = boxes[SlotBox[slot] - 1];
        double value;
        try {
            value = StrToFloat(box->Text());
        } catch (const ConversionError& e) {
            // Shown here rather than by the default handler, so that the user
            // is then put back at the box.
            ShowException(ConversionError(box->AccessibleName() + ": " + e.what()));
            box->FocusAndSelectAll();
            Abort();
        }
        if (!IsGreyLevel(value)) {
            MessageBox("Invalid Inpout", "Error");
            box->FocusAndSelectAll();
            return;
        }
        destination[slot] = value;
        box->SetColour(GreyOf(value));
    }
}

void TForm1::ReadPatterns() {
    ReadPatternGrid(EditX1, state->X1);
    ReadPatternGrid(EditX2, state->X2);
    ReadPatternGrid(EditX3, state->X3);
    ReadPatternGrid(EditX4, state->X4);
}

void TForm1::BtnInitClick() {
    ReadPatterns();
    BtnPCA->SetEnabled(true);
}

void TForm1::BtnPCAClick() {
    try {
        const int nrot = state->Decompose();
        // Set before the remaining files are written, so the rotation count stays on show even if
        // one of those saves fails.
        LblRoof->SetText("Eigen Roof =" + IntToStr(nrot));
        state->SelectAndProject();
    } catch (...) {
        // The run has replaced part of the model: nothing may match against
        // it until a run completes.
        CloseMatching();
        ClearDistances();
        throw;
    }
    // Reached only when the whole run has succeeded, so the input is matched against a complete
    // set of components.
    BtnInput->SetEnabled(true);
    for (TEdit* box : EditY)
        box->SetEnabled(true);
    // The distances on show were measured in the previous run's components.
    ClearDistances();
}

void TForm1::BtnInputClick() {
    ReadPatternGrid(EditY, state->Y);
    state->ProjectInput();
    BtnDistance->SetEnabled(true);
    // The marker points at the match for the previous input, so it stays hidden until distances
    // are computed again.
    Shape1->SetVisible(false);
}

int TForm1::ComputeDistances(int count) {
    const std::array<double, PatternCount> distances = state->Distances();
    // Chosen from the unrounded distances: 10.4 and 10.2 both show as 10, yet the second wins. The
    // count must not exceed the four labels.
    const int index = NearestPattern(distances);
    const std::array<TLabel*, PatternCount> labels = {LblX1, LblX2, LblX3, LblX4};
    for (int k = 0; k < count; ++k)
        labels[k]->SetText(IntToStr(RoundedDistance(distances[k])));
    return index;
}

void TForm1::BtnDistanceClick() {
    const int index = ComputeDistances(PatternCount);
    Shape1->SetVisible(true);
    // The index follows the order of the training grids: index 2 puts the marker at 230, under x3.
    Shape1->SetLeft(FormDescription::MarkerLefts[index]);
}
