#ifndef APP_FORMSTATE_H
#define APP_FORMSTATE_H

#include "StringList.h"

#include <array>
#include <vector>

constexpr int PixelCount = 9;   // boxes of a 3 x 3 grid
constexpr int PatternCount = 4; // training patterns
// The components are the eigenvectors whose eigenvalue exceeds it.
constexpr double ComponentThreshold = 1.0;

using Pattern = std::array<double, PixelCount>;

// Everything the form computes with, and the computing steps that touch
// nothing else. Vectors follow the slot order of the grids, matrices are
// row-major.
struct TFormState {
    Pattern X1{}, X2{}, X3{}, X4{}; // training patterns
    Pattern Mean{};                 // mean pattern
    Pattern Centered1{}, Centered2{}, Centered3{}, Centered4{};
    std::array<double, PixelCount * PatternCount> A{};   // data matrix, 9 x 4
    std::array<double, PatternCount * PixelCount> AT{};  // its transpose, 4 x 9
    std::array<double, PixelCount * PixelCount> Omega{}; // scatter matrix, 9 x 9
    Pattern Lambda{};                                    // eigenvalues
    std::array<double, PixelCount * PixelCount> V{};     // eigenvectors as columns
    Pattern Y{};                                         // input pattern
    Pattern CenteredY{};                                 // centred input
    bool InputProjected = false; // "3. Pattern " has projected Y at least once

    int NumComponents = 0;                  // retained components
    std::vector<double> FinalV, VT;         // 9 x count, count x 9
    std::vector<double> W1, W2, W3, W4, WY; // weights, count each

    TStringList Lines; // lines of the file being written

    void InitArrays();

    // The PCA step up to the eigen-decomposition: mean, centring, data matrix,
    // scatter matrix (written to "Omega.txt") and Jacobi. Returns the rotation
    // count.
    int Decompose();

    // The rest of the PCA step: the eigenpairs before and after ordering to
    // their files, the retained components and the training weights. An input
    // projected before is projected again into the new components, so that
    // its weights and the training weights come from the same run.
    void SelectAndProject();

    // Retains the eigenvectors whose eigenvalue exceeds ComponentThreshold,
    // replacing every count-sized array, and writes them to "FinalV.txt".
    void SelectComponents(const double* d, const double* v, int n);

    // Training weights of the four centred patterns.
    void ProjectPatterns();

    // Centres the input with the last run's mean and projects it.
    void ProjectInput();

    // City-block distances of the input's weights from each training pattern's.
    std::array<double, PatternCount> Distances() const;
};

// Sum of |a[i] - b[i]| over the first m elements, in order.
double PatternDistance(const double* a, const double* b, int m);

// Index of the smallest distance; ties go to the lowest index.
int NearestPattern(const std::array<double, PatternCount>& distances);

// A distance as shown under its grid: rounded half up to an integer.
int RoundedDistance(double distance);

#endif
