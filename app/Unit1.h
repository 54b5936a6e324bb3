#ifndef APP_UNIT1_H
#define APP_UNIT1_H

#include "Controls.h"
#include "FormState.h"
#include "PatternGrid.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// The one form: the controls of its description, the form state, and a
// handler for every click, each one step of the workflow.
class TForm1 {
public:
    explicit TForm1(TWindowFactory& platform);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    TFormWindow& Window() const { return *window; }

    // The form state, for the tests and the tools that drive the form.
    const TFormState& State() const { return *state; }

    TButton *BtnNew, *BtnInit, *BtnPCA, *BtnInput, *BtnDistance;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    TLabel *LblX1, *LblX2, *LblX3, *LblX4, *LblRoof;
    PatternGrid EditX1, EditX2, EditX3, EditX4, EditY;
    TShape* Shape1;

private:
    void FormCreate();
    void FormClose();
    void BtnNewClick();
    void BtnInitClick();
    void BtnPCAClick();
    void BtnInputClick();
    void BtnDistanceClick();

    // Disables the input grid, "3. Pattern " and "4. Distance" and hides the
    // marker.
    void CloseMatching();

    // The answer as the labels and the marker show it, each named for a
    // screen reader with what it shows.
    std::array<TLabel*, PatternCount> DistanceLabels() const;
    void ShowDistance(int pattern, const std::string& distance);
    void ClearDistances();
    // Under the nearest pattern, or hidden.
    void ShowMarker(std::optional<int> nearest);
    // Hides the marker and empties the distances: they describe the last
    // projection together.
    void ClearAnswer();

    // Reads the nine boxes into `destination`, all or none: each accepted
    // box is painted in its grey as it is read; at a value out of range the
    // message is shown, the pattern is left as it was and the result is
    // false; a text that is no number ends the handler.
    bool ReadPatternGrid(const PatternGrid& boxes, Pattern& destination);
    // Whether all four training grids were read whole.
    bool ReadPatterns();
    int ComputeDistances(int count);

    void FindControls();

    std::unique_ptr<TFormWindow> window;
    std::unique_ptr<TFormState> state;
};

#endif
