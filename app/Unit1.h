#ifndef APP_UNIT1_H
#define APP_UNIT1_H

#include "FormState.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TShape;

using PatternGrid = std::array<QLineEdit*, PixelCount>; // boxes 1 to 9

// The one window: it arranges the controls of the form description and turns
// every click into one step of the workflow.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The form state, for the tests and the tools that drive the window.
    const TFormState& State() const { return *state; }

    QPushButton *BtnNew, *BtnInit, *BtnPCA, *BtnInput, *BtnDistance;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLabel *LblX1, *LblX2, *LblX3, *LblX4, *LblRoof;
    PatternGrid EditX1, EditX2, EditX3, EditX4, EditY;
    TShape* Shape1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void BtnNewClick();
    void BtnInitClick();
    void BtnPCAClick();
    void BtnInputClick();
    void BtnDistanceClick();

    void ReadPatternGrid(const PatternGrid& boxes, Pattern& destination);
    void ReadPatterns();
    int ComputeDistances(int count);

    void CreateControls();
    void CentreOnScreen();

    std::unique_ptr<TFormState> state;
};

#endif
