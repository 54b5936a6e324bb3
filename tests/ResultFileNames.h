#ifndef TESTS_RESULTFILENAMES_H
#define TESTS_RESULTFILENAMES_H

#include <array>

// The result files of a PCA run, in the order it writes them.
constexpr std::array<const char*, 7> ResultFileNames = {
    "Omega.txt", "lamda.txt", "v.txt", "lamda-S.txt", "v-S.txt", "FinalV.txt", "V_T.txt"};

#endif
