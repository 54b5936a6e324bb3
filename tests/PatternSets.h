#ifndef TESTS_PATTERNSETS_H
#define TESTS_PATTERNSETS_H

#include "FormState.h"
#include "Patterns.h"

#include "Conversions.h"

#include <array>

// Training patterns that lead the PCA step down different roads, shared by the
// result-file fixtures and the tool that writes them.
struct NamedPatternSet {
    const char* name; // also the fixture folder
    PatternSet training;
};

constexpr ScreenGrid Flat = {10, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr ScreenGrid BrightCentre = {10, 10, 10, 10, 18, 10, 10, 10, 10};

inline const std::array<NamedPatternSet, 8> PatternSets = {{
    {"default", DefaultPatterns},
    // rotations in every kind of sweep, components found out of order
    {"sweeping", SweepingPatterns},
    // a zero scatter matrix: no rotation, no component, empty last files
    {"identical", {Flat, Flat, Flat, Flat}},
    // one non-zero scatter element, 48
    {"one-pixel", {BrightCentre, Flat, Flat, Flat}},
    {"random",
     {{{77, 133, 51, 167, 86, 13, 210, 208, 38},
       {52, 64, 163, 242, 230, 210, 106, 102, 162},
       {171, 168, 218, 47, 251, 207, 41, 105, 124},
       {17, 103, 48, 42, 97, 129, 145, 156, 131}}}},
    // x4 is the mean of the others: rank two, the other eigenvalues are
    // rounding noise of either sign
    {"dependent",
     {{{200, 10, 30, 40, 250, 60, 70, 80, 90},
       {0, 110, 130, 140, 50, 160, 170, 180, 190},
       {100, 210, 230, 240, 150, 5, 15, 25, 35},
       {100, 110, 130, 140, 150, 75, 85, 95, 105}}}},
    // the largest grey levels and their opposites
    {"extremes",
     {{{255, 255, 255, 255, 255, 255, 255, 255, 255},
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {255, 0, 255, 0, 255, 0, 255, 0, 255},
       {0, 255, 0, 255, 0, 255, 0, 255, 0}}}},
    {"fractional",
     {{{12.7, 0.5, 254.9, 100.25, 33.3, 0.1, 7.77, 128.5, 64.125},
       {12.8, 0.4, 255, 100.5, 33.4, 0.2, 7.78, 128.4, 64.25},
       {0.01, 99.99, 0.5, 200.75, 1.1, 2.2, 3.3, 4.4, 5.5},
       {250.5, 12.25, 13.5, 14.75, 15, 16.125, 17.5, 18.875, 19.0625}}}},
}};

// The PCA step on `set` in the working folder: the seven result files, and
// the rotation count that the window shows in "rotations.txt". `state` is left
// holding the model.
inline void WritePcaResults(const NamedPatternSet& set, TFormState& state) {
    state.InitArrays();
    state.X1 = SlotOrder(set.training[0]);
    state.X2 = SlotOrder(set.training[1]);
    state.X3 = SlotOrder(set.training[2]);
    state.X4 = SlotOrder(set.training[3]);
    const int rotations = state.Decompose();
    state.SelectAndProject();
    state.Lines.Add(IntToStr(rotations));
    state.Lines.SaveToFile("rotations.txt");
}

inline void WritePcaResults(const NamedPatternSet& set) {
    TFormState state;
    WritePcaResults(set, state);
}

#endif
