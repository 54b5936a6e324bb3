#include "Unit1.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "FormDescription.h"
#include "PatternGrid.h"
#include "SpokenAnswer.h"

TForm1::TForm1(TWindowFactory& platform) : window(platform.CreateWindow(FormDescription::Layout)) {
    FindControls();
    window->OnClose = [this] { FormClose(); };
    BtnNew->OnClick = [this] { BtnNewClick(); };
    BtnInit->OnClick = [this] { BtnInitClick(); };
    BtnPCA->OnClick = [this] { BtnPCAClick(); };
    BtnInput->OnClick = [this] { BtnInputClick(); };
    BtnDistance->OnClick = [this] { BtnDistanceClick(); };
    // No answer yet, and a screen reader is told so.
    ClearAnswer();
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
    // Each box named for a screen reader by its grid and number.
    auto grid = [this](PatternGrid& boxes, const GridSpec& layout) {
        for (int b = 0; b < PixelCount; ++b) {
            boxes[b] = &window->Find<TEdit>(BoxName(layout, b + 1));
            boxes[b]->SetAccessibleName(BoxAccessibleName(layout, b + 1));
        }
    };
    const auto& grids = FormDescription::Grids;
    grid(EditX1, grids[0]);
    grid(EditX2, grids[1]);
    grid(EditX3, grids[2]);
    grid(EditX4, grids[3]);
    grid(EditY, grids[4]);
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
    ShowMarker(std::nullopt);
}

std::array<TLabel*, PatternCount> TForm1::DistanceLabels() const {
    return {LblX1, LblX2, LblX3, LblX4};
}

void TForm1::ShowDistance(int pattern, const std::string& distance) {
    TLabel* label = DistanceLabels()[pattern];
    label->SetText(distance);
    label->SetAccessibleName(DistanceName(pattern, distance));
}

void TForm1::ClearDistances() {
    for (int k = 0; k < PatternCount; ++k)
        ShowDistance(k, "");
}

void TForm1::ClearAnswer() {
    ShowMarker(std::nullopt);
    ClearDistances();
}

void TForm1::ShowMarker(std::optional<int> nearest) {
    Shape1->SetVisible(nearest.has_value());
    if (nearest)
        Shape1->SetLeft(FormDescription::MarkerLefts[*nearest]);
    Shape1->SetAccessibleName(MarkerName(nearest));
}

// Only resets controls: the numbers in the state and the texts in the grids stay as they are.
void TForm1::BtnNewClick() {
    BtnInit->SetEnabled(true);
    BtnPCA->SetEnabled(false);
    CloseMatching();
    LblRoof->SetText("");
}

namespace {

// What is wrong with a box's text, said of the box: "x1, box 5: the box is
// empty".
std::string BoxError(const TEdit& box, const ConversionError& error) {
    return box.AccessibleName() + ": " +
           (error.reason == ConversionError::Empty ? "the box is empty" : error.what());
}

} // namespace

bool TForm1::ReadPatternGrid(const PatternGrid& boxes, Pattern& destination) {
    Pattern read;
    for (int slot = 0; slot < PixelCount; ++slot) {
        TEdit* box = boxes[SlotBox[slot] - 1];
        double value;
        try {
            value = StrToFloat(box->Text());
        } catch (const ConversionError& e) {
            // Shown here rather than by the default handler, so that the user
            // is then put back at the box.
            ShowException(ConversionError(e.reason, BoxError(*box, e)));
            box->FocusAndSelectAll();
            Abort();
        }
        if (!IsGreyLevel(value)) {
            MessageBox("Invalid Inpout", "Error");
            box->FocusAndSelectAll();
            return false;
        }
        read[slot] = value;
        box->SetColour(GreyOf(value));
    }
    destination = read;
    return true;
}

bool TForm1::ReadPatterns() {
    // Every grid is read, each showing its own message.
    bool complete = ReadPatternGrid(EditX1, state->X1);
    complete = ReadPatternGrid(EditX2, state->X2) && complete;
    complete = ReadPatternGrid(EditX3, state->X3) && complete;
    complete = ReadPatternGrid(EditX4, state->X4) && complete;
    return complete;
}

// After a refused value the patterns are partly new, so "2. Calulate PCA"
// waits for a read of all four grids, even where an earlier read had
// enabled it.
void TForm1::BtnInitClick() {
    bool complete = false;
    try {
        complete = ReadPatterns();
    } catch (...) {
        BtnPCA->SetEnabled(false);
        throw;
    }
    BtnPCA->SetEnabled(complete);
}

void TForm1::BtnPCAClick() {
    try {
        const int nrot = state->Decompose();
        LblRoof->SetText("Eigen Roof =" + IntToStr(nrot));
        state->SelectAndProject();
    } catch (...) {
        // The run has replaced part of the model: nothing may match against
        // it until a run completes.
        CloseMatching();
        ClearDistances();
        throw;
    }
    BtnInput->SetEnabled(true);
    for (TEdit* box : EditY)
        box->SetEnabled(true);
    ClearAnswer();
}

// A refused value ends the step: the last complete input stays projected.
void TForm1::BtnInputClick() {
    if (!ReadPatternGrid(EditY, state->Y))
        return;
    state->ProjectInput();
    BtnDistance->SetEnabled(true);
    ClearAnswer();
}

int TForm1::ComputeDistances(int count) {
    const std::array<double, PatternCount> distances = state->Distances();
    const int index = NearestPattern(distances);
    for (int k = 0; k < count; ++k)
        ShowDistance(k, IntToStr(RoundedDistance(distances[k])));
    return index;
}

void TForm1::BtnDistanceClick() {
    ShowMarker(ComputeDistances(PatternCount));
}
