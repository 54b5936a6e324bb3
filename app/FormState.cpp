/*
 * Computes the principal components of four training patterns, then measures how far an input
 * pattern lies from each of them in component space. Decompose comes first, because
 * SelectAndProject sorts and cuts down the Lambda and V it leaves behind. ProjectInput needs the
 * Mean and VT of that run, and Distances compares the WY it fills with W1 to W4.
 */
#include "FormState.h"

#include "Jacobi.h"
#include "Matrix.h"
#include "ResultFile.h"
#include "SortEigen.h"

#include <cmath>

void TFormState::InitArrays() {
    // The count-sized vectors, NumComponents and InputProjected are not reset here; a new struct
    // starts them empty, 0 and false.
    for (Pattern* p : {&X1, &X2, &X3, &X4, &Mean, &Centered1, &Centered2, &Centered3, &Centered4,
                       &Lambda, &Y, &CenteredY})
        p->fill(0.0);
    A.fill(0.0);
    AT.fill(0.0);
    Omega.fill(0.0);
    V.fill(0.0);
}

int TFormState::Decompose() {
    for (int i = 0; i < PixelCount; ++i)
        Mean[i] = (X1[i] + X2[i] + X3[i] + X4[i]) * 0.25;
    for (int i = 0; i < PixelCount; ++i) {
        Centered1[i] = X1[i] - Mean[i];
        Centered2[i] = X2[i] - Mean[i];
        Centered3[i] = X3[i] - Mean[i];
        Centered4[i] = X4[i] - Mean[i];
    }
    // One row per pixel, one column per pattern: pixel 2 of X4 lands in A[2 * 4 + 3] = A[11].
    for (int i = 0; i < PixelCount; ++i) {
        A[i * PatternCount + 0] = Centered1[i];
        A[i * PatternCount + 1] = Centered2[i];
        A[i * PatternCount + 2] = Centered3[i];
        A[i * PatternCount + 3] = Centered4[i];
    }
    Transpose(A.data(), AT.data(), PixelCount, PatternCount);
    // The product is not divided by the pattern count, so the eigenvalues, and the threshold they
    // meet, are on the scale of summed squares.
    MatMul(A.data(), AT.data(), Omega.data(), PixelCount, PatternCount, PatternCount, PixelCount);
    WriteResultFile(Lines, OmegaFile.name, Omega, NumberFormat::General);

    int nrot = 0;
    Jacobi(Omega.data(), PixelCount, Lambda.data(), V.data(), nrot);
    return nrot;
}

void TFormState::SelectAndProject() {
    WriteResultFile(Lines, LambdaFile.name, Lambda, NumberFormat::General);
    WriteResultFile(Lines, VFile.name, V, NumberFormat::Fixed);
    SortEigen(Lambda.data(), V.data(), PixelCount);
    WriteResultFile(Lines, SortedLambdaFile.name, Lambda, NumberFormat::General);
    WriteResultFile(Lines, SortedVFile.name, V, NumberFormat::Fixed);
    SelectComponents(Lambda.data(), V.data(), PixelCount);
    Transpose(FinalV.data(), VT.data(), PixelCount, NumComponents);
    WriteResultFile(Lines, VTFile.name, VT, NumberFormat::Fixed);
    ProjectPatterns();
    // SelectComponents has just zeroed WY, and Mean and VT are new, so the old input weights are
    // gone.
    if (InputProjected)
        ProjectInput();
}

void TFormState::SelectComponents(const double* d, const double* v, int n) {
    NumComponents = 0;
    for (int i = 0; i < n; ++i)
        if (d[i] > ComponentThreshold)
            ++NumComponents;

    // Four equal patterns leave no component: the arrays become empty, every distance is 0 and
    // NearestPattern answers 0.
    FinalV.assign(static_cast<std::size_t>(n) * NumComponents, 0.0);
    VT.assign(static_cast<std::size_t>(NumComponents) * n, 0.0);
    for (std::vector<double>* w : {&W1, &W2, &W3, &W4, &WY})
        w->assign(NumComponents, 0.0);

    // Takes the leading columns, which are the ones counted above only while d is in descending
    // order.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < NumComponents; ++j)
            FinalV[i * NumComponents + j] = v[i * n + j];
    WriteResultFile(Lines, FinalVFile.name, FinalV, NumberFormat::Fixed);
}

void TFormState::ProjectPatterns() {
    MatMul(VT.data(), Centered1.data(), W1.data(), NumComponents, PixelCount, PixelCount, 1);
    MatMul(VT.data(), Centered2.data(), W2.data(), NumComponents, PixelCount, PixelCount, 1);
    MatMul(VT.data(), Centered3.data(), W3.data(), NumComponents, PixelCount, PixelCount, 1);
    MatMul(VT.data(), Centered4.data(), W4.data(), NumComponents, PixelCount, PixelCount, 1);
}

void TFormState::ProjectInput() {
    for (int i = 0; i < PixelCount; ++i)
        CenteredY[i] = Y[i] - Mean[i];
    MatMul(VT.data(), CenteredY.data(), WY.data(), NumComponents, PixelCount, PixelCount, 1);
    InputProjected = true;
}

std::array<double, PatternCount> TFormState::Distances() const {
    return {PatternDistance(W1.data(), WY.data(), NumComponents),
            PatternDistance(W2.data(), WY.data(), NumComponents),
            PatternDistance(W3.data(), WY.data(), NumComponents),
            PatternDistance(W4.data(), WY.data(), NumComponents)};
}

double PatternDistance(const double* a, const double* b, int m) {
    double sum = 0.0;
    for (int i = 0; i < m; ++i)
        sum += std::sqrt((a[i] - b[i]) * (a[i] - b[i]));
    return sum;
}

int NearestPattern(const std::array<double, PatternCount>& distances) {
    double best = distances[0];
    int index = 0;
    for (int k = 0; k < PatternCount; ++k) {
        // Strictly greater, so {90, 40, 40, 70} gives 1, not 2.
        if (best > distances[k]) {
            best = distances[k];
            index = k;
        }
    }
    return index;
}

int RoundedDistance(double distance) {
    // The cast truncates toward zero, so this rounds properly only from 0 up, as sums of roots
    // are: 2.5 gives 3, 2.4 gives 2.
    return static_cast<int>(distance + 0.5);
}
